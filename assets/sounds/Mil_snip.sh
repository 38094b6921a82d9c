# A heavy sniper rifle: a crack like thunder, rolling far away.
sniper crack=1400 thump=82 body=640 length=680 tail=2900 drive=19
bell 5 -22 700 930
far_echo 410
finish 2400 -13
