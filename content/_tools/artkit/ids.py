"""The numbering of a run's ids (clip paths, patterns, glows) for the prints whose pictures are written
as text pieces rather than on one canvas. Each picture, or each part of a run, starts again from 1, so a
file never depends on what was written before it."""


class Ids:
    def __init__(self):
        self.n = 0

    def reset(self):
        self.n = 0

    def __call__(self, prefix):
        self.n += 1
        return '%s%d' % (prefix, self.n)
