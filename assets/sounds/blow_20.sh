# An easy exhale.
exhale 2000 830
finish 2000 -21
