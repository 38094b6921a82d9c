# A self-loading shotgun: a tighter, brighter boom and a quick action.
shotgun crack=2000 snap=0 thump=125 body=720 length=370 tail=700
clack 150 -10 2700
clack 215 -9 2000
finish 720 -14
