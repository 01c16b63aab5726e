"""How numbers are written into SVG: the fewest digits that keep a print's precision."""


def formatter(digits=1):
    """A number writer with `digits` decimals at most, trailing zeros dropped ('3', '2.5', '-0.1')."""
    pattern = '%%.%df' % digits

    def f(v):
        return (pattern % v).rstrip('0').rstrip('.')
    return f


f1 = formatter(1)   # the room pictures: one world-space decimal is below a pixel
f2 = formatter(2)   # the item pictures: drawn in small units and scaled up
