# A revolver that leaves the air sizzling.
revolver thump=135 body=900 length=340
bell 5 -18 600 1410
crackle 50 -9 900 4000 fade t 0.04 -0 0.8
noise 40 -22 850 white highpass 4500 fade t 0.08 -0 0.7
finish 1000 -14
