# A long exhale.
exhale 2500 760
finish 2500 -21
