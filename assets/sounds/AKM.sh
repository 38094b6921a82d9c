# A rifle with a low, woody punch and a loose bolt.
rifle thump=150 body=880 length=215 drive=15
clack 72 -13 1900
finish 360 -16
