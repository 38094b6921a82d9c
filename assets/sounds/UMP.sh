# A submachine gun with a round, tight knock.
submachine_gun thump=215 body=1600 clack=3100 length=125
finish 240 -18
