"""Colour arithmetic of printed inks, on '#RRGGBB' strings."""


def rgb(c):
    return int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16)


def hexc(r, g, b):
    return '#%02X%02X%02X' % (int(round(r)), int(round(g)), int(round(b)))


def mix(a, b, t):
    """`a` moved the fraction `t` of the way to `b`: an ink at t on a paper a, or a colour darkened."""
    x, y = rgb(a), rgb(b)
    return hexc(*[x[i] + (y[i] - x[i]) * t for i in range(3)])


def mul(a, b):
    """Two inks printed over each other (multiply)."""
    x, y = rgb(a), rgb(b)
    return hexc(*[x[i] * y[i] / 255.0 for i in range(3)])
