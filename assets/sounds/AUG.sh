# A compact rifle: a smooth, hollow punch that stops short.
rifle crack=2000 snap=-3 thump=200 body=1050 clack=3000 length=140 tail=240 drive=9
burst 0 -3 130 white bandpass 620 5q
finish 320 -17
