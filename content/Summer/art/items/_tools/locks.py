"""The lock pictures the locks swap: the back door's four dials (110x110, paper discs in a brass ring with
a sea-blue animal) and the shed padlock's four windows (100x100, aqua squares in a marine frame with a
coral or sunflower symbol). Flat print without grain: they are code windows and must read at a glance."""
from kit import *
import objects as ob

DIALS = (('fish', lambda p: ob.fish(p, 55, 55, 64, SEA)),
         ('crab', lambda p: ob.crab(p, 55, 57, 64, SEA)),
         ('starfish', lambda p: ob.starfish(p, 55, 56, 70, SEA)),
         ('shell', lambda p: ob.shell(p, 55, 54, 62, SEA)))

SYMBOLS = (('sun', lambda p: ob.sun_disc(p, 50, 50, 17, SUN)),
           ('wave', lambda p: ob.wave(p, 50, 52, 60, CORAL)),
           ('gull', lambda p: ob.gull(p, 48, 52, 66, CORAL)),
           ('shell', lambda p: ob.shell(p, 50, 48, 56, SUN)))


def dial(i):
    reset_ids()
    name, draw = DIALS[i]
    p = Pen(1.0, small=True)
    body = ('<circle cx="55" cy="55" r="53" fill="%s"/>' % BRASS +
            '<path d="M55 2 a53 53 0 0 0 -53 53 a53 53 0 0 0 15.5 37.5 L55 55Z" fill="%s"/>' % BRASSSH +
            '<circle cx="57" cy="53" r="46" fill="none" stroke="%s" stroke-width="3"/>' % MARINE +
            '<circle cx="55" cy="55" r="44" fill="%s"/>' % PAPER + draw(p) +
            # the pointer notch at the top of the ring
            '<path d="M49 3 L61 3 L55 12Z" fill="%s"/>' % MARINE)
    return 's01_p03_dial_%d.svg' % i, svg(110, 110, body, 'back-door dial %d: a %s on a paper disc in a brass ring' % (i, name), ''.join(p.defs))


def symbol(i):
    reset_ids()
    name, draw = SYMBOLS[i]
    p = Pen(1.0, small=True)
    body = ('<rect x="0" y="0" width="100" height="100" rx="10" fill="%s"/>' % MARINE +
            '<rect x="8" y="8" width="84" height="84" rx="5" fill="%s"/>' % AQUA +
            '<rect x="8" y="8" width="14" height="84" rx="5" fill="%s"/>' % mul(AQUA, tint(MARINE, 0.3)) +
            draw(p))
    return 's02_p03_sym_%d.svg' % i, svg(100, 100, body, 'shed padlock window %d: a %s on aqua in a marine frame' % (i, name), ''.join(p.defs))


def pictures():
    return [dial(i) for i in range(4)] + [symbol(i) for i in range(4)]
