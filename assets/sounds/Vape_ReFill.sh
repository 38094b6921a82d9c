# Juice glugging into the tank, rising as it fills.
for step in {0..11}; do
    glug $((step * 150 + step * step % 5 * 9)) $((-(step % 3) * 2)) $((210 + step * 27 + step % 2 * 22))
done
whoosh 0 -19 1850 700/2100 300 tremolo 13 70 fade t 0.1 -0 0.3
room 25 -10
finish 2000 -18
