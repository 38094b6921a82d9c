# An angry swarm sweeping past.
ping 0 -3 180 sine 520/90
for wings in 205/262 221/247 243/301 288/226 331/372; do
    tone 0 -4 1000 sawtooth $wings tremolo $((${wings%/*} % 17 + 9)) 45 fade q 0.12 -0 0.55
done
blend highpass 180 equalizer 1900 1q 8 lowpass 5500
room 35 -10
finish 1050 -17
