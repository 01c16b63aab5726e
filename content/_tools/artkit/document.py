"""The SVG file around a picture: its size, the crop of the drawing it shows, a comment, defs and body."""
from .numbers import f1


def document(w, h, vb, comment, defs, body, f=f1, indent=''):
    """The file text. `vb` is the crop (x, y, w, h) of the drawing space; `comment` (None for none) says
    what the picture is, on its own line after `indent`; `defs` is the whole defs line, as the print writes
    it (an empty line when a picture has none). `vb` None: the picture is its own space, 0 0 w h."""
    note = '' if comment is None else '%s<!-- %s -->\n' % (indent, comment)
    view = '0 0 %d %d' % (w, h) if vb is None else ' '.join(f(v) for v in vb)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s">\n%s%s\n%s\n</svg>\n'
            % (w, h, view, note, defs, body))
