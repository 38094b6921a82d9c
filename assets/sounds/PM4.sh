# A machine pistol: a tiny, snappy bark.
submachine_gun crack=4400 snap=1 thump=320 body=2700 length=85 tail=160
finish 200 -18
