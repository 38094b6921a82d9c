# An automatic shotgun: a low boom, cut short for the next.
shotgun thump=112 body=560 length=260 tail=340
clack 85 -12 1300
finish 380 -16
