"""The drawing kit the episodes' art generators share (content/<Episode>/art/_tools and art/items/_tools).

Only what is the same logic in more than one print lives here: number and path-data writing, point-list
shapes and the hand-traced wobble, colour arithmetic, halftone screens, the SVG document, the world-space
canvas and its crop writers, the risograph print two episodes share, the rim light, the generators'
run-and-write loop and the preview compositor. Each episode's look (palette, line widths, slip, grain, its
own kinds of block) stays in its own kit module, which passes those choices in.

The content build never imports this: it reads the SVGs the generators wrote and committed. The kit is
needed only to redraw them, and a redraw must give the same files byte for byte, so a change here that
moves a single number in any episode's output is a change of that episode's art.
"""
