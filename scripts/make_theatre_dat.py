#!/usr/bin/env python3
"""Writes data/theatre.dat from the campaign spans below.

A value below 5 means the nationality fought in that theatre and month; it
is also the side's initiative modifier (0 = most likely to attack, 4 = most
likely to defend). 9 means absent. Later spans override earlier ones, so a
long span gives the usual posture and short spans after it mark offensives.

Usage: scripts/make_theatre_dat.py > data/theatre.dat
"""

AXIS = ["Ge", "Fi", "It", "Rm", "Hu", "Bu", "Ja"]
ALLIED = ["Ru", "Am", "Fr", "Br", "Be", "Du", "No", "Gr", "Ch", "Pa"]
COLS = AXIS + ALLIED
ABSENT = 9
MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"]


def ym(s):
    y, m = s.split("-")
    return (int(y) - 1940) * 12 + int(m) - 1


class Theatre:
    def __init__(self, code, title, history):
        self.code, self.title, self.history = code, title, history
        self.v = [[ABSENT] * 17 for _ in range(72)]

    def span(self, nat, start, end, value):
        c = COLS.index(nat)
        for i in range(ym(start), ym(end) + 1):
            self.v[i][c] = value
        return self


# ---------------------------------------------------------------- East
ef = Theatre("ef", "Eastern Front", """\
Winter War: Russians attack Finland, Jan-Mar 1940.
Barbarossa from Jun 1941 with Finns, Rumanians, Hungarians and Italians on
the German side; the Moscow counter-offensive Dec 1941-Apr 1942; the summer
offensive of 1942; Stalingrad Nov 1942-Feb 1943 ending the Italian and
Hungarian field armies; Kharkov Mar 1943; Kursk Jul 1943; from then on the
Russians attack. Finland leaves Sep 1944, Rumania Aug 1944; Hungarians fight
for their country until Apr 1945; Berlin Apr-May 1945.""")
(ef.span("Ru", "1940-01", "1940-03", 1).span("Fi", "1940-01", "1940-03", 3)
   # 1941
   .span("Ge", "1941-06", "1941-11", 0).span("Ge", "1941-12", "1941-12", 3)
   .span("Ru", "1941-06", "1941-11", 3).span("Ru", "1941-12", "1941-12", 1)
   .span("Fi", "1941-06", "1941-06", 2).span("Fi", "1941-07", "1941-11", 1)
   .span("Fi", "1941-12", "1944-05", 3).span("Fi", "1944-06", "1944-09", 4)
   .span("Rm", "1941-06", "1941-10", 1).span("Rm", "1941-11", "1942-04", 3)
   .span("Hu", "1941-06", "1941-11", 1).span("Hu", "1941-12", "1942-05", 3)
   .span("It", "1941-08", "1941-12", 2)
   # 1942
   .span("Ge", "1942-01", "1942-04", 3).span("Ru", "1942-01", "1942-04", 1)
   .span("Ge", "1942-05", "1942-10", 0).span("Ru", "1942-05", "1942-10", 3)
   .span("Ge", "1942-11", "1942-12", 3).span("Ru", "1942-11", "1942-12", 0)
   .span("Rm", "1942-05", "1942-10", 1).span("Rm", "1942-11", "1943-02", 4)
   .span("Hu", "1942-06", "1942-10", 2).span("Hu", "1942-11", "1942-12", 3)
   .span("It", "1942-01", "1942-11", 2).span("It", "1942-12", "1943-02", 4)
   # 1943
   .span("Ge", "1943-01", "1943-02", 3).span("Ru", "1943-01", "1943-02", 0)
   .span("Ge", "1943-03", "1943-03", 1).span("Ru", "1943-03", "1943-03", 3)
   .span("Ge", "1943-04", "1943-06", 2).span("Ru", "1943-04", "1943-06", 2)
   .span("Ge", "1943-07", "1943-07", 0).span("Ru", "1943-07", "1943-07", 2)
   .span("Ge", "1943-08", "1943-12", 3).span("Ru", "1943-08", "1943-12", 1)
   .span("Hu", "1943-01", "1943-01", 4).span("Hu", "1943-02", "1944-03", 3)
   .span("Rm", "1943-03", "1944-03", 3)
   # 1944
   .span("Ge", "1944-01", "1944-04", 3).span("Ru", "1944-01", "1944-04", 0)
   .span("Ge", "1944-05", "1944-05", 2).span("Ru", "1944-05", "1944-05", 2)
   .span("Ge", "1944-06", "1944-08", 4).span("Ru", "1944-06", "1944-08", 0)
   .span("Ge", "1944-09", "1944-12", 3).span("Ru", "1944-09", "1944-12", 1)
   .span("Rm", "1944-04", "1944-05", 4).span("Rm", "1944-06", "1944-07", 3)
   .span("Rm", "1944-08", "1944-08", 4)
   .span("Hu", "1944-04", "1944-09", 3).span("Hu", "1944-10", "1944-10", 2)
   .span("Hu", "1944-11", "1944-12", 3)
   # 1945
   .span("Ge", "1945-01", "1945-01", 4).span("Ru", "1945-01", "1945-05", 0)
   .span("Ge", "1945-02", "1945-02", 3).span("Ge", "1945-03", "1945-03", 1)
   .span("Ge", "1945-04", "1945-05", 4)
   .span("Hu", "1945-01", "1945-02", 4).span("Hu", "1945-03", "1945-03", 2)
   .span("Hu", "1945-04", "1945-04", 4))

# ---------------------------------------------------------------- West
wf = Theatre("wf", "Western Front", """\
Norway Apr-May 1940 with British and French landings; France and the Low
Countries May-Jun 1940, the Italians in the Alps in June; raids on Vaagso
(Dec 1941), St Nazaire (Mar 1942) and Dieppe (Aug 1942); Normandy from Jun
1944 with the Belgian and Dutch brigades from Aug 1944; the Ardennes
offensive Dec 1944; across the Rhine to the end in May 1945.""")
(wf.span("Ge", "1940-04", "1940-06", 0)
   .span("No", "1940-04", "1940-05", 3)
   .span("Br", "1940-04", "1940-05", 3).span("Br", "1940-06", "1940-06", 4)
   .span("Fr", "1940-04", "1940-05", 3).span("Fr", "1940-06", "1940-06", 4)
   .span("Be", "1940-05", "1940-05", 4).span("Du", "1940-05", "1940-05", 4)
   .span("It", "1940-06", "1940-06", 1)
   # raids
   .span("Ge", "1941-12", "1941-12", 3).span("Br", "1941-12", "1941-12", 1)
   .span("No", "1941-12", "1941-12", 1)
   .span("Ge", "1942-03", "1942-03", 3).span("Br", "1942-03", "1942-03", 1)
   .span("Ge", "1942-08", "1942-08", 3).span("Br", "1942-08", "1942-08", 1)
   # 1944-45
   .span("Ge", "1944-06", "1944-11", 3).span("Ge", "1944-08", "1944-08", 2)
   .span("Ge", "1944-12", "1944-12", 0).span("Ge", "1945-01", "1945-01", 2)
   .span("Ge", "1945-02", "1945-03", 3).span("Ge", "1945-04", "1945-05", 4)
   .span("Am", "1944-06", "1944-11", 1).span("Am", "1944-12", "1944-12", 3)
   .span("Am", "1945-01", "1945-01", 1).span("Am", "1945-02", "1945-05", 0)
   .span("Br", "1944-06", "1944-11", 1).span("Br", "1944-12", "1944-12", 3)
   .span("Br", "1945-01", "1945-03", 1).span("Br", "1945-04", "1945-05", 0)
   .span("Fr", "1944-06", "1944-07", 2).span("Fr", "1944-08", "1945-03", 1)
   .span("Fr", "1945-04", "1945-05", 0)
   .span("Be", "1944-08", "1945-04", 2).span("Du", "1944-08", "1945-05", 2))

# ---------------------------------------------------------------- Italy/Balkans
ib = Theatre("ib", "Italy/Balkans", """\
The Italian attack on Greece Oct 1940 and the Greek counter-offensive; the
German invasion of Yugoslavia and Greece Apr 1941 and Crete May 1941;
Yugoslav and Greek partisans from Jul 1941 against Germans and Italians,
Hungarians in Jan 1942 and Bulgarians until Jun 1943 (later they would be
drawn against the Allies in Italy); Sicily Jul 1943, the Italian mainland
from Sep 1943, French corps Dec 1943-Jul 1944, the Greek brigade at Rimini
Sep-Nov 1944, Italians of the north on the German side 1944-45; the
Russians at Belgrade Oct-Nov 1944; the spring offensive of Apr 1945.""")
(ib.span("It", "1940-10", "1940-10", 0).span("Gr", "1940-10", "1940-10", 3)
   .span("It", "1940-11", "1941-02", 3).span("Gr", "1940-11", "1941-02", 1)
   .span("It", "1941-03", "1941-03", 1).span("Gr", "1941-03", "1941-03", 3)
   .span("Ge", "1941-04", "1941-05", 0).span("It", "1941-04", "1941-04", 2)
   .span("Gr", "1941-04", "1941-05", 4).span("Br", "1941-04", "1941-04", 4)
   .span("Br", "1941-05", "1941-05", 3)
   # occupation and partisans
   .span("Pa", "1941-07", "1945-05", 1)
   .span("It", "1941-07", "1943-08", 2)
   .span("Ge", "1941-09", "1943-06", 2)
   .span("Hu", "1942-01", "1942-01", 1)
   .span("Bu", "1942-01", "1943-06", 2)
   .span("Ge", "1943-01", "1943-03", 1).span("Ge", "1943-05", "1943-06", 1)
   .span("Pa", "1943-01", "1943-03", 3).span("Pa", "1943-05", "1943-06", 3)
   .span("Ge", "1943-07", "1945-05", 3)
   .span("Pa", "1944-05", "1944-05", 3)
   # Sicily and Italy
   .span("It", "1943-07", "1943-09", 4)
   .span("Am", "1943-07", "1943-09", 0).span("Br", "1943-07", "1943-09", 0)
   .span("Am", "1943-10", "1944-01", 1).span("Br", "1943-10", "1944-01", 1)
   .span("Ge", "1943-09", "1943-09", 2)
   .span("Ge", "1944-02", "1944-02", 1)
   .span("Am", "1944-02", "1944-02", 3).span("Br", "1944-02", "1944-02", 3)
   .span("Am", "1944-03", "1944-04", 2).span("Br", "1944-03", "1944-04", 2)
   .span("Ge", "1944-03", "1944-04", 2)
   .span("Am", "1944-05", "1944-06", 0).span("Br", "1944-05", "1944-06", 0)
   .span("Ge", "1944-05", "1944-06", 4)
   .span("Am", "1944-07", "1944-10", 1).span("Br", "1944-07", "1944-10", 1)
   .span("Am", "1944-11", "1945-03", 2).span("Br", "1944-11", "1945-03", 2)
   .span("Ge", "1944-12", "1944-12", 1).span("Am", "1944-12", "1944-12", 3)
   .span("Am", "1945-04", "1945-05", 0).span("Br", "1945-04", "1945-05", 0)
   .span("Ge", "1945-04", "1945-05", 4).span("Pa", "1945-04", "1945-05", 0)
   .span("Fr", "1943-12", "1944-04", 2).span("Fr", "1944-05", "1944-07", 0)
   .span("Gr", "1944-09", "1944-11", 2)
   .span("It", "1944-01", "1945-04", 3).span("It", "1944-12", "1944-12", 1)
   .span("Ru", "1944-10", "1944-11", 0))

# ---------------------------------------------------------------- North Africa
na = Theatre("na", "North Africa", """\
Italians against British and Commonwealth troops from Jun 1940 in the desert
and in East Africa (Belgian Congo troops there Mar-Jul 1941, Free French at
Kufra and Keren early 1941); the advance to Sidi Barrani Sep 1940 and the
British counter-offensive Dec 1940-Feb 1941; the Germans from Feb 1941;
Tobruk, Crusader, Gazala with the French at Bir Hakeim, El Alamein with the
Greek brigade; the Americans from Nov 1942; Kasserine Feb 1943; the end in
Tunisia May 1943.""")
(na.span("It", "1940-06", "1940-08", 3).span("Br", "1940-06", "1940-07", 1)
   .span("It", "1940-08", "1940-08", 0).span("Br", "1940-08", "1940-08", 3)
   .span("It", "1940-09", "1940-09", 1).span("Br", "1940-09", "1940-09", 3)
   .span("It", "1940-10", "1940-11", 3).span("Br", "1940-10", "1940-11", 2)
   .span("It", "1940-12", "1941-02", 4).span("Br", "1940-12", "1941-02", 0)
   .span("Fr", "1941-01", "1941-03", 1)
   .span("Be", "1941-03", "1941-07", 1)
   .span("Ge", "1941-02", "1941-02", 2)
   .span("Ge", "1941-03", "1941-04", 0).span("It", "1941-03", "1941-04", 1)
   .span("Br", "1941-03", "1941-04", 3)
   .span("Ge", "1941-05", "1941-06", 3).span("It", "1941-05", "1941-06", 3)
   .span("Br", "1941-05", "1941-06", 1)
   .span("Ge", "1941-07", "1941-10", 2).span("It", "1941-07", "1941-10", 2)
   .span("Br", "1941-07", "1941-10", 2)
   .span("Ge", "1941-11", "1941-12", 2).span("It", "1941-11", "1941-12", 3)
   .span("Br", "1941-11", "1941-12", 0)
   # 1942
   .span("Ge", "1942-01", "1942-01", 0).span("It", "1942-01", "1942-01", 2)
   .span("Br", "1942-01", "1942-01", 3)
   .span("Ge", "1942-02", "1942-04", 2).span("It", "1942-02", "1942-04", 2)
   .span("Br", "1942-02", "1942-04", 2)
   .span("Ge", "1942-05", "1942-06", 0).span("It", "1942-05", "1942-06", 1)
   .span("Br", "1942-05", "1942-06", 3)
   .span("Fr", "1941-12", "1942-04", 2).span("Fr", "1942-05", "1942-06", 4)
   .span("Ge", "1942-07", "1942-08", 1).span("It", "1942-07", "1942-08", 2)
   .span("Br", "1942-07", "1942-07", 2).span("Br", "1942-08", "1942-08", 3)
   .span("Ge", "1942-09", "1942-09", 3).span("It", "1942-09", "1942-09", 3)
   .span("Br", "1942-09", "1942-09", 2)
   .span("Ge", "1942-10", "1942-11", 4).span("It", "1942-10", "1942-11", 4)
   .span("Br", "1942-10", "1942-11", 0)
   .span("Gr", "1942-10", "1942-11", 1).span("Fr", "1942-10", "1942-11", 2)
   .span("Am", "1942-11", "1942-11", 0)
   .span("Ge", "1942-12", "1942-12", 1).span("It", "1942-12", "1942-12", 3)
   .span("Am", "1942-12", "1942-12", 3).span("Br", "1942-12", "1942-12", 2)
   .span("Fr", "1942-12", "1943-01", 3)
   # 1943
   .span("Ge", "1943-01", "1943-01", 3).span("It", "1943-01", "1943-01", 3)
   .span("Br", "1943-01", "1943-01", 1).span("Am", "1943-01", "1943-01", 2)
   .span("Ge", "1943-02", "1943-02", 0).span("It", "1943-02", "1943-02", 2)
   .span("Am", "1943-02", "1943-02", 4).span("Br", "1943-02", "1943-02", 3)
   .span("Fr", "1943-02", "1943-02", 3)
   .span("Ge", "1943-03", "1943-03", 2).span("It", "1943-03", "1943-03", 3)
   .span("Br", "1943-03", "1943-03", 1).span("Am", "1943-03", "1943-03", 1)
   .span("Fr", "1943-03", "1943-03", 2)
   .span("Ge", "1943-04", "1943-04", 3).span("It", "1943-04", "1943-04", 3)
   .span("Br", "1943-04", "1943-04", 0).span("Am", "1943-04", "1943-04", 1)
   .span("Fr", "1943-04", "1943-04", 1)
   .span("Ge", "1943-05", "1943-05", 4).span("It", "1943-05", "1943-05", 4)
   .span("Br", "1943-05", "1943-05", 0).span("Am", "1943-05", "1943-05", 0)
   .span("Fr", "1943-05", "1943-05", 1))

# ---------------------------------------------------------------- Pacific
pac = Theatre("pac", "Pacific", """\
From Dec 1941: Wake, Guam and the Philippines (Bataan, Corregidor to May
1942), Malaya and Singapore to Feb 1942, the Dutch East Indies Jan-Mar 1942,
Timor Feb 1942-Jan 1943; Kokoda, Milne Bay and Buna in New Guinea,
Guadalcanal Aug 1942-Feb 1943; New Guinea, the Solomons, Attu and Tarawa in
1943; the Marshalls, the Marianas, Peleliu and Leyte in 1944; Luzon, Iwo
Jima, Okinawa and Borneo in 1945. British stands for all Commonwealth
troops.""")
(pac.span("Ja", "1941-12", "1942-05", 0).span("Am", "1941-12", "1942-05", 4)
   .span("Am", "1942-01", "1942-01", 3)
   .span("Br", "1941-12", "1942-02", 4).span("Du", "1942-01", "1942-03", 4)
   .span("Br", "1942-03", "1943-01", 2).span("Ja", "1942-06", "1942-06", 2)
   .span("Ja", "1942-07", "1942-09", 0).span("Br", "1942-07", "1942-09", 3)
   .span("Ja", "1942-10", "1943-02", 3).span("Br", "1942-10", "1943-02", 1)
   .span("Am", "1942-08", "1942-08", 1).span("Am", "1942-09", "1942-10", 4)
   .span("Ja", "1942-09", "1942-10", 0)
   .span("Am", "1942-11", "1943-02", 1)
   # 1943
   .span("Ja", "1943-03", "1943-12", 3).span("Br", "1943-03", "1943-12", 1)
   .span("Am", "1943-03", "1943-04", 1)
   .span("Am", "1943-05", "1943-12", 1).span("Ja", "1943-05", "1943-05", 4)
   .span("Ja", "1943-10", "1943-10", 1).span("Br", "1943-10", "1943-10", 3)
   .span("Ja", "1943-11", "1943-11", 4).span("Am", "1943-11", "1943-11", 0)
   # 1944
   .span("Ja", "1944-01", "1944-12", 3).span("Am", "1944-01", "1944-12", 1)
   .span("Am", "1944-02", "1944-02", 0)
   .span("Ja", "1944-03", "1944-03", 1).span("Am", "1944-03", "1944-03", 3)
   .span("Br", "1944-01", "1944-04", 1)
   .span("Ja", "1944-06", "1944-09", 4).span("Am", "1944-06", "1944-08", 0)
   .span("Am", "1944-10", "1944-12", 0)
   .span("Br", "1944-11", "1945-08", 1)
   # 1945
   .span("Ja", "1945-01", "1945-08", 4).span("Am", "1945-01", "1945-06", 0)
   .span("Am", "1945-07", "1945-08", 1)
   .span("Du", "1945-05", "1945-07", 2))

# ---------------------------------------------------------------- China/Burma
china = Theatre("china", "China/Burma", """\
Japanese against Chinese throughout, with the Hundred Regiments offensive
Aug-Dec 1940 and Ichi-Go Apr-Dec 1944; French Indochina Sep 1940 and Mar
1945; Hong Kong Dec 1941; Burma from Dec 1941 with the Chinese expeditionary
force Mar-May 1942, Arakan, the Chindits, Imphal and Kohima, American
long-range groups Feb 1944-Jan 1945 and the reconquest in 1945; the Russians
in Manchuria Aug 1945.""")
(china.span("Ja", "1940-01", "1945-08", 1).span("Ch", "1940-01", "1945-08", 3)
   .span("Ja", "1940-08", "1940-12", 3).span("Ch", "1940-08", "1940-12", 1)
   .span("Ja", "1943-01", "1943-12", 2)
   .span("Ja", "1944-04", "1944-12", 0).span("Ch", "1944-04", "1944-12", 4)
   .span("Ja", "1945-01", "1945-08", 3).span("Ch", "1945-01", "1945-08", 2)
   .span("Fr", "1940-09", "1940-09", 3).span("Fr", "1945-03", "1945-03", 4)
   .span("Br", "1941-12", "1942-05", 4)
   .span("Ch", "1942-03", "1942-05", 3)
   .span("Br", "1942-12", "1943-03", 1).span("Br", "1943-04", "1943-05", 3)
   .span("Br", "1944-02", "1944-02", 3).span("Br", "1944-03", "1944-05", 3)
   .span("Br", "1944-06", "1945-08", 1).span("Br", "1945-01", "1945-05", 0)
   .span("Ch", "1943-10", "1944-03", 1)
   .span("Am", "1944-02", "1945-01", 1)
   .span("Ru", "1945-08", "1945-08", 0).span("Ja", "1945-08", "1945-08", 4))


HEADER = """\
Zebmuster theatre data: which nationalities fought in which theatre, month
by month from January 1940 to December 1945.

Six sections, in this order: Eastern Front, Western Front, Italy/Balkans,
North Africa, Pacific, China/Burma. Each starts with an underscore word and
the section code, followed by 72 lines, one per month: twelve lines for
1940 (January to December), a blank line, twelve lines for 1941, and so on
to 1945. A line holds 17 numbers: 7 Axis nationalities, then 10 Allied ones.

A number below 5 means the nationality fought there that month; the number
is also its initiative modifier: 0 means it usually attacked, 4 that it
mostly defended. 9 means it was not there.

Only numbers may stand inside a section: every text, like this one, goes
before or between the sections.
"""


def legend():
    return ("columns:  " + " ".join(AXIS) + "    " + " ".join(ALLIED) + "\n"
            "(German Finnish Italian Rumanian Hungarian Bulgarian Japanese, then\n"
            "Russian American French British Belgian Dutch Norwegian Greek Chinese\n"
            "Partisan)\n")


def section(t):
    out = ["", "-" * 76, t.title + ".", t.history, legend(), "_ " + t.code]
    for y in range(6):
        if y:
            out.append("")
        for m in range(12):
            row = t.v[y * 12 + m]
            out.append("          " + " ".join("%2d" % v for v in row[:7]) + "    " +
                       " ".join("%2d" % v for v in row[7:]))
    return "\n".join(out) + "\n"


def main():
    text = HEADER
    for t in (ef, wf, ib, na, pac, china):
        text += section(t)
    print(text + "\nEnd of theatre data.")


if __name__ == "__main__":
    main()
