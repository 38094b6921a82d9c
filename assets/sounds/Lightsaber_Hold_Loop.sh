# Two seconds of the blade's hum, without a seam.
hum 0 0 5000
saturate 3
finish_loop 2014 2000 -22
