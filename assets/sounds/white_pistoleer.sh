# A sleek pistol: bright and dry, with a clean zip.
pistol crack=4200 thump=250 body=2400 length=140 tail=340
ping 0 -11 110 sine 4200/700
finish 380 -16
