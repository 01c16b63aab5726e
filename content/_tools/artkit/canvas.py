"""A picture drawn in one world space: its elements, its defs (each kept once, by id) and its file text.

The episodes' canvases subclass this and add their own kinds of printed block; what every print does the
same way (numbering ids, clipping, groups, glows, the document) is here.
"""
from .document import document
from .numbers import f1 as f


class Canvas:
    def __init__(self):
        self.el = []
        self.defs = {}
        self.n = 0

    def raw(self, s):
        self.el.append(s)

    def uid(self, p):
        self.n += 1
        return '%s%d' % (p, self.n)

    def clip(self, d):
        cid = self.uid('c')
        self.defs[cid] = '<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d)
        return cid

    def group(self, fn, transform=None, op=None, clip=None):
        """Draws fn(self) inside a <g> (moved, faded or clipped to path data `clip`)."""
        a = ''
        if transform:
            a += ' transform="%s"' % transform
        if op is not None:
            a += ' opacity="%s"' % f(op)
        if clip:
            a += ' clip-path="url(#%s)"' % self.clip(clip)
        self.el.append('<g%s>' % a)
        fn(self)
        self.el.append('</g>')

    def glow(self, cx, cy, rx, ry, color, op, mid=None):
        """A radial glow fading to nothing; `mid` (offset, fraction of op) adds a stop that keeps the
        middle bright longer. One gradient a colour and strength."""
        gid = 'g%s%s' % (color.strip('#'), f(op * 100))
        if gid not in self.defs:
            m = '' if mid is None else ('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>'
                                       % (f(mid[0]), color, f(op * mid[1])))
            self.defs[gid] = ('<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>%s'
                              '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
                              % (gid, color, f(op), m, color))
        self.el.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#%s)"/>' % (f(cx), f(cy), f(rx), f(ry), gid))

    def svg(self, w, h, vb, comment):
        return document(w, h, vb, comment, '<defs>%s</defs>' % ''.join(self.defs.values()), '\n'.join(self.el))
