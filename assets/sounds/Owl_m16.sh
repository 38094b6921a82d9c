# A long rifle whose crack trails a faint hoot.
rifle crack=3400 snap=3 thump=165 body=1300 clack=2200
ping 20 -13 320 sine 560/400 fade t 0.02
finish 350 -17
