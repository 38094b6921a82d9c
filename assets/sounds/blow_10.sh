# A one-second puff.
exhale 1000 980
finish 1000 -22
