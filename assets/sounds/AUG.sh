# A compact rifle: a smooth, hollow punch.
rifle thump=195 body=1300 clack=3000 length=165 drive=11
burst 0 -7 130 white bandpass 620 5q
finish 320 -17
