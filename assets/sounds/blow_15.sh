# A short exhale.
exhale 1500 900
finish 1500 -22
