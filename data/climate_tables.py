#!/usr/bin/env python3
"""Derives the climate file VAPRWORK.CLD from a station's monthly means.

Run it from this folder: python3 climate_tables.py > VAPRWORK.CLD
(README.md here says where the figures come from and how the laws and the
tables of the equivalent outdoor temperature are derived.)
"""
import math

STATION = "Berlin"
LATITUDE = 52.47            # Berlin-Tempelhof, degrees north
DAYS = [31, 28.25, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
# Monthly means January to December
TEMPERATURE = [-0.4, 0.6, 4.0, 8.4, 13.5, 16.7, 17.9, 17.2, 13.5, 9.3, 4.6, 1.2]   # C
HUMIDITY = [86, 83, 77, 71, 67, 67, 68, 70, 76, 82, 86, 87]                         # %
GLOBAL = [18, 33, 65, 104, 145, 155, 152, 131, 87, 49, 21, 13]                      # kWh/m2 a month, horizontal

ABSORPTANCE = 0.6           # solar absorptance of a medium-coloured outer face
H_OUT = 23.0                # outer surface coefficient, W/m2K (the program's default left surface)
SKY_LOSS = 5 * 0.9 * 11.0   # long-wave loss to the sky of a face that sees only sky, W/m2
GROUND_REFLECTANCE = 0.2
INCLINATIONS = [0, 15, 30, 45, 60, 75, 90]
# orientation classes 1..5: N, NE/NW, E/W, SE/SW, S (azimuth from south)
AZIMUTHS = [180, 135, 90, 45, 0]
EXCESS_AT_0C = [270, 540, 810, 1080]    # indoor vapour-pressure excess of classes 1..4 at 0 C, Pa
INDOOR_TEMPERATURE = (20.0, 0.0)        # a + b * te
REPRESENTATIVE_DAY = [17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344]


def saturation(theta):
    """The program's saturation vapour pressure, Pa (over ice below 0 C)."""
    if theta >= 0:
        x = 0.07263 * theta - 0.00029507 * theta ** 2 + 9.2011e-7 * theta ** 3
    else:
        x = 0.08236 * theta - 0.00030151 * theta ** 2 + 1.3002e-6 * theta ** 3
    return 610.96 * math.exp(x)


def fit(xs, ys):
    """Least-squares line y = a + b x."""
    n = len(xs)
    mx, my = sum(xs) / n, sum(ys) / n
    b = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    return my - b * mx, b


def face_irradiance(month, tilt, azimuth):
    """Monthly mean irradiance on a face, W/m2: the month's mean day spread
    over its hours (Collares-Pereira and Rabl for the global irradiance, Liu
    and Jordan for the diffuse part), the diffuse part of the day after
    Erbs, Klein and Duffie, beam by the sun's angle on the face, isotropic
    sky and ground."""
    rad = math.radians
    phi = rad(LATITUDE)
    n = REPRESENTATIVE_DAY[month]
    delta = rad(23.45 * math.sin(rad(360 * (284 + n) / 365)))
    ws = math.acos(-math.tan(phi) * math.tan(delta))
    h0 = (24 * 3600 * 1367 / math.pi) * (1 + 0.033 * math.cos(rad(360 * n / 365))) * (
        math.cos(phi) * math.cos(delta) * math.sin(ws) + ws * math.sin(phi) * math.sin(delta))
    h = GLOBAL[month] * 3.6e6 / DAYS[month]           # J/m2 on a mean day
    kt = h / h0
    if math.degrees(ws) <= 81.4:
        hd = h * (1.391 - 3.560 * kt + 4.189 * kt ** 2 - 2.137 * kt ** 3)
    else:
        hd = h * (1.311 - 3.022 * kt + 3.427 * kt ** 2 - 1.821 * kt ** 3)
    a = 0.409 + 0.5016 * math.sin(ws - rad(60))
    b = 0.6609 - 0.4767 * math.sin(ws - rad(60))
    beta, gamma = rad(tilt), rad(azimuth)
    steps = 2000
    samples = []
    for k in range(steps):
        w = -ws + (k + 0.5) * 2 * ws / steps
        shape = math.cos(w) - math.cos(ws)
        cos_z = math.cos(phi) * math.cos(delta) * math.cos(w) + math.sin(phi) * math.sin(delta)
        cos_i = (math.sin(delta) * math.sin(phi) * math.cos(beta)
                 - math.sin(delta) * math.cos(phi) * math.sin(beta) * math.cos(gamma)
                 + math.cos(delta) * math.cos(phi) * math.cos(beta) * math.cos(w)
                 + math.cos(delta) * math.sin(phi) * math.sin(beta) * math.cos(gamma) * math.cos(w)
                 + math.cos(delta) * math.sin(beta) * math.sin(gamma) * math.sin(w))
        samples.append(((a + b * math.cos(w)) * shape, shape, max(cos_i, 0.0) / cos_z))
    # the hourly shares scaled so that the day sums to the mean day's totals
    st = sum(s[0] for s in samples)
    sd = sum(s[1] for s in samples)
    day = 0.0
    for rt, rd, rb in samples:
        g = h * rt / st
        d = hd * rd / sd
        day += (g - d) * rb + d * (1 + math.cos(beta)) / 2 + g * GROUND_REFLECTANCE * (1 - math.cos(beta)) / 2
    return day / 86400


def equivalent_law(tilt, azimuth):
    """A, B of the equivalent outdoor temperature te + (a I - sky loss) / h
    fitted over the twelve months as A + B te."""
    sky = (1 + math.cos(math.radians(tilt))) / 2
    eq = [t + (ABSORPTANCE * face_irradiance(m, tilt, azimuth) - sky * SKY_LOSS) / H_OUT
          for m, t in enumerate(TEMPERATURE)]
    return fit(TEMPERATURE, eq)


def numbers(values, fmt):
    return " ".join(fmt % v for v in values)


def main():
    vapour = [rh / 100 * saturation(t) for t, rh in zip(TEMPERATURE, HUMIDITY)]
    e3, e4 = fit(TEMPERATURE, vapour)
    e1, e2 = fit(TEMPERATURE, HUMIDITY)
    e1, e2, e3, e4 = round(e1, 1), round(e2, 1), round(e3, 1), round(e4, 1)
    laws = [[equivalent_law(s, o) for o in AZIMUTHS] for s in INCLINATIONS]
    lines = [
        "* VAPRIX climate file: Berlin-Tempelhof, 52.5 N, monthly means 1961-1990",
        "* (climatological normals of the German weather service DWD); see README.md",
        "C1 " + STATION,
        "* CV monthly mean outdoor air temperature te, January to December [C]",
        "CV " + numbers(TEMPERATURE, "%.1f"),
        "* MT reference law of the equivalent outdoor temperature: A0 + B0 te",
        "MT 0 1",
        "* CM / CA equivalent outdoor temperature A + B te of a face inclined 0, 15 .. 90",
        "* degrees (one line each), facing N, NE or NW, E or W, SE or SW, S",
    ]
    lines += ["CM " + numbers([law[0] for law in row], "%.2f") for row in laws]
    lines += ["CA " + numbers([law[1] for law in row], "%.3f") for row in laws]
    lines += [
        "* CE e1 e2: relative humidity e1 + e2 te [%] (not used);",
        "*    e3 e4: outdoor vapour pressure e3 + e4 te [Pa]",
        "CE " + numbers([e1, e2, e3, e4], "%.1f"),
        "* CI indoor temperature a + b te [C]",
        "CI " + numbers(INDOOR_TEMPERATURE, "%.1f"),
        "* CC indoor vapour pressure x + y te [Pa] of the indoor climate classes 1 to 4:",
        "*    the outdoor vapour pressure plus 270, 540, 810, 1080 Pa at 0 C outside,",
        "*    falling linearly to nothing at 20 C",
    ]
    cc = []
    for excess in EXCESS_AT_0C:
        cc += [e3 + excess, e4 - excess / 20]
    lines.append("CC " + numbers(cc, "%.1f"))
    for line in lines:
        print(line, end="\r\n")


if __name__ == "__main__":
    main()
