# A big pistol with a heavy slide.
pistol crack=2500 thump=160 body=1400 length=240 tail=560 drive=13
clack 105 -16 2100
finish 580 -15
