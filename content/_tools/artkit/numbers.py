"""How numbers are written into SVG: the fewest digits that keep a print's precision."""


def formatter(digits=1, plain_zero=False):
    """A number writer with `digits` decimals at most, trailing zeros dropped ('3', '2.5', '-0.1');
    `plain_zero` writes a negative number that rounds to nothing as '0' rather than '-0'."""
    pattern = '%%.%df' % digits

    def f(v):
        return (pattern % v).rstrip('0').rstrip('.')

    def f_plain(v):
        s = f(v)
        return '0' if s == '-0' else s
    return f_plain if plain_zero else f


f1 = formatter(1)   # the room pictures: one world-space decimal is below a pixel
f2 = formatter(2)   # the item pictures: drawn in small units and scaled up
