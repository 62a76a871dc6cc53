#!/usr/bin/env node

// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

// Prints chinese/lunarmonths_rows.inc: one code per lunar year, 1900 to
// 2100, of the Chinese lunisolar calendar computed by its official rule
// from the new moons and the principal solar terms (astronomy-engine), the
// day of each event taken in China's time (UTC+8):
//   - a month begins on the day of a new moon;
//   - the month that holds the winter solstice is the 11th;
//   - where 13 months begin from one 11th month to the next, the first of
//     them without a principal term is the leap month, and takes the
//     number of the month before it.
// Two months take their first day from the published calendar instead
// (PUBLISHED_MONTHS, each with its reason).
// On standard error, a Markdown report: every day from 1901 to 2099 on
// which two of three published sources disagree (python3-lunardate, ICU's
// Chinese calendar, lunar-javascript), what each says, what the rule gives,
// and the events that decide it with their margin from midnight.
//
// Into the file its argument names, the Chinese year table's rows from the
// same months (chinese/yeartable_rows.inc). Run through
// tools/lunar-months.sh, which writes both tables whole or not at all.

import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import * as Astronomy from 'astronomy-engine';

const require = createRequire(import.meta.url);
const { Solar } = require('lunar-javascript');

const FIRST_YEAR = 1900, LAST_YEAR = 2100;          // lunar years in the table
const CHECK_FIRST = '1901-01-01', CHECK_LAST = '2099-12-31'; // days compared
const DAY = 86400000;
// China's time: the mean time of Beijing's meridian (116°25' E, UTC+7:45:40)
// until 1928, the time of 120° E (UTC+8) from 1929.
const offsetAt = (ms) => (ms < Date.UTC(1929, 0, 1) ? (7 * 60 + 45) * 60000 + 40000 : 8 * 3600000);
const local = (time) => time.date.getTime() + offsetAt(time.date.getTime());
// Astronomy Engine is within one arcminute of the reference ephemeris: two
// minutes of time for the Moon against the Sun, 24 for the Sun alone.
const ERROR_MINUTES = { 'new moon': 2, 'principal term': 24 };

const chinaDay = (time) => Math.floor(local(time) / DAY);
const marginOf = (time) => {
  const minutes = ((local(time) % DAY) + DAY) % DAY / 60000;
  return Math.min(minutes, 1440 - minutes);
};
const chinaTime = (time) => new Date(local(time)).toISOString().slice(0, 16).replace('T', ' ');
const isoOfDay = (day) => new Date(day * DAY).toISOString().slice(0, 10);
const dayOfIso = (iso) => Math.floor(Date.parse(iso + 'T00:00:00Z') / DAY);

// Every new moon and principal term (a multiple of 30 degrees of the Sun's
// longitude) from the autumn of FIRST_YEAR - 2 to the spring of LAST_YEAR + 2.
function events() {
  const start = new Date(Date.UTC(FIRST_YEAR - 2, 8, 1)), end = new Date(Date.UTC(LAST_YEAR + 2, 3, 1));
  const newMoons = [];
  for (let t = Astronomy.MakeTime(start); t.date < end;) {
    const found = Astronomy.SearchMoonPhase(0, t, 40);
    newMoons.push(found);
    t = found.AddDays(1);
  }
  const terms = [];
  let lon = Math.ceil(Astronomy.SunPosition(Astronomy.MakeTime(start)).elon / 30) * 30 % 360;
  for (let t = Astronomy.MakeTime(start); t.date < end;) {
    const found = Astronomy.SearchSunLongitude(lon, t, 40);
    terms.push({ time: found, lon });
    t = found.AddDays(1);
    lon = (lon + 30) % 360;
  }
  return { newMoons, terms };
}

// The months in order: first day, number, leap.
function months({ newMoons, terms }) {
  const starts = newMoons.map(chinaDay);
  const termDays = terms.map((t) => chinaDay(t.time));
  const solstices = terms.filter((t) => t.lon === 270).map((t) => chinaDay(t.time));
  const monthOf = (day) => starts.findLastIndex((s) => s <= day);
  const hasTerm = (i) => termDays.some((d) => d >= starts[i] && d < starts[i + 1]);
  const list = [];
  for (let k = 0; k + 1 < solstices.length; ++k) {
    const a = monthOf(solstices[k]), b = monthOf(solstices[k + 1]);
    let leap = -1;
    if (b - a === 13) {
      for (let i = a + 1; i < b && leap < 0; ++i)
        if (!hasTerm(i)) leap = i;
    }
    let number = 11;
    for (let i = a; i < b; ++i) {
      if (i > a && i !== leap) number = number % 12 + 1;
      list.push({ start: starts[i], end: starts[i + 1], number, leap: i === leap });
    }
  }
  return list;
}

// One code per lunar year: bits 0-12 the lengths of its months in order
// (1: 30 days, 0: 29), leap month included; bits 13-16 the leap month's
// number (0: none); bits 17-22 the new year's day as the day of the
// Gregorian year (21 January is 21).
function yearCodes(list) {
  const codes = [];
  for (let year = FIRST_YEAR; year <= LAST_YEAR; ++year) {
    const first = list.findIndex((m) => m.number === 1 && !m.leap && new Date(m.start * DAY).getUTCFullYear() === year);
    const next = list.findIndex((m, i) => i > first && m.number === 1 && !m.leap);
    let lengths = 0, leap = 0;
    for (let i = first; i < next; ++i) {
      const days = list[i].end - list[i].start;
      if (days !== 29 && days !== 30) throw new Error(`month of ${days} days in ${year}`);
      if (days === 30) lengths |= 1 << (i - first);
      if (list[i].leap) leap = list[i].number;
    }
    if (next - first !== (leap ? 13 : 12)) throw new Error(`${next - first} months in ${year}`);
    const newYear = list[first].start - Math.floor(Date.UTC(year, 0, 1) / DAY) + 1;
    codes.push({ year, code: lengths | (leap << 13) | (newYear << 17) });
  }
  return codes;
}

// The Chinese year table's rows, 1900 to 2099, from the same months: each
// lunar year from its new year's day to the day before the next, its
// element and its animal sign.
const ELEMENTS = ['Metal', 'Water', 'Wood', 'Fire', 'Earth'];
const SIGNS = ['Rat', 'Ox', 'Tiger', 'Rabbit', 'Dragon', 'Snake', 'Horse', 'Sheep', 'Monkey', 'Rooster', 'Dog', 'Boar'];
function yearRows(list) {
  const newYear = (year) => list.find((m) => m.number === 1 && !m.leap && new Date(m.start * DAY).getUTCFullYear() === year).start;
  const rows = [];
  for (let year = FIRST_YEAR; year < LAST_YEAR; ++year) {
    const start = isoOfDay(newYear(year)), end = isoOfDay(newYear(year + 1) - 1);
    rows.push(`    "'${start}', '${end}', '${ELEMENTS[Math.floor((year % 10) / 2)]}', '${SIGNS[(year - FIRST_YEAR) % 12]}'",\n`);
  }
  return rows.join('');
}

// The rule's lunar day of each day: "month leap day", as the sources say it.
function ruleDays(list) {
  const byDay = new Map();
  for (const m of list)
    for (let d = m.start; d < m.end; ++d) byDay.set(d, `${m.number} ${m.leap ? 1 : 0} ${d - m.start + 1}`);
  return byDay;
}

function sourceDays() {
  const lines = execFileSync('/usr/bin/python3', [new URL('other-sources.py', import.meta.url).pathname, CHECK_FIRST, CHECK_LAST],
                             { encoding: 'utf8', maxBuffer: 1 << 26 }).trim().split('\n');
  const first = dayOfIso(CHECK_FIRST);
  return lines.map((line, i) => {
    const v = line.split(' ');
    const iso = isoOfDay(first + i);
    const lunar = Solar.fromYmd(+iso.slice(0, 4), +iso.slice(5, 7), +iso.slice(8, 10)).getLunar();
    return {
      day: first + i,
      lunardate: v.slice(0, 3).join(' '),
      icu: v.slice(3, 6).join(' '),
      'lunar-javascript': `${Math.abs(lunar.getMonth())} ${lunar.getMonth() < 0 ? 1 : 0} ${lunar.getDay()}`,
    };
  });
}

const said = (v) => {
  const [month, leap, day] = v.split(' ');
  return `${day}/${month}${leap === '1' ? ' int.' : ''}`;
};

function report(days, rule, ev) {
  const names = ['lunardate', 'icu', 'lunar-javascript'];
  const pairs = [[0, 1], [1, 2], [0, 2]].map(([a, b]) => ({ a: names[a], b: names[b], n: 0 }));
  const disputed = [];
  let againstRule = Object.fromEntries(names.map((n) => [n, 0])), ruleAlone = 0;
  for (const d of days) {
    const r = rule.get(d.day);
    for (const p of pairs) if (d[p.a] !== d[p.b]) ++p.n;
    for (const n of names) if (d[n] !== r) ++againstRule[n];
    if (names.every((n) => d[n] !== r)) ++ruleAlone;
    // Disputed: two sources apart, or all three together against the rule.
    if (names.some((n) => d[n] !== d[names[0]]) || d[names[0]] !== r) disputed.push({ ...d, rule: r });
  }
  // Runs of consecutive disputed days where the same sources stand apart.
  const runs = [];
  for (const d of disputed) {
    const wrong = names.filter((n) => d[n] !== d.rule).join(', ');
    const last = runs[runs.length - 1];
    if (last && last.end === d.day - 1 && last.wrong === wrong) last.end = d.day;
    else runs.push({ start: d.day, end: d.day, wrong, first: d });
  }
  const near = (lo, hi) => [
    ...ev.newMoons.filter((t) => chinaDay(t) >= lo && chinaDay(t) <= hi).map((t) => ({ kind: 'new moon', t })),
    ...ev.terms.filter((x) => chinaDay(x.time) >= lo && chinaDay(x.time) <= hi).map((x) => ({ kind: 'principal term', t: x.time, lon: x.lon })),
  ];
  const out = [];
  out.push(`Days ${CHECK_FIRST} to ${CHECK_LAST}: ${days.length}.`);
  for (const p of pairs) out.push(`- ${p.a} and ${p.b} disagree on ${p.n} days`);
  for (const n of names) out.push(`- ${n} differs from the rule on ${againstRule[n]} days`);
  out.push(`- the rule differs from all three on ${ruleAlone} days`, '');
  out.push('| days | lunardate | icu | lunar-javascript | rule | wrong | deciding events (China\'s time), margin from midnight |');
  out.push('|---|---|---|---|---|---|---|');
  for (const run of runs) {
    const f = run.first;
    const events = [...near(run.start - 1, run.start + 1), ...near(run.end, run.end + 1),
                    ...(f.rule.split(' ')[1] !== f.lunardate.split(' ')[1] || f.rule.split(' ')[1] !== f.icu.split(' ')[1]
                        || f.rule.split(' ')[1] !== f['lunar-javascript'].split(' ')[1]
                      ? near(run.start, run.end).filter((e) => e.kind === 'principal term') : [])];
    const seen = new Set();
    const text = events.filter((e) => !seen.has(e.t.date.getTime()) && seen.add(e.t.date.getTime())).map((e) => {
      const m = marginOf(e.t);
      const sure = m < ERROR_MINUTES[e.kind] ? ' **uncertain**' : '';
      return `${e.kind}${e.lon !== undefined ? ' ' + e.lon + '°' : ''} ${chinaTime(e.t)}, ${m.toFixed(0)} min${sure}`;
    }).join('; ');
    const span = run.start === run.end ? isoOfDay(run.start) : `${isoOfDay(run.start)} to ${isoOfDay(run.end)}`;
    out.push(`| ${span} | ${said(f.lunardate)} | ${said(f.icu)} | ${said(f['lunar-javascript'])} | ${said(f.rule)} | ${run.wrong} | ${text} |`);
  }
  return out.join('\n');
}

// The months whose first day the table takes from the published calendar
// rather than from the rule, each with its reason. Nothing else departs
// from the rule; the published sources are read for the report alone.
const PUBLISHED_MONTHS = [
  { first: '1906-04-24',
    why: 'the Qing calendar, in force until 1911 and computed with the ephemerides of its time, '
       + 'begins this month on the 24th; the rule\'s new moon falls at 23:52 on the 23rd, 7 minutes before midnight' },
  { first: '2097-08-07',
    why: 'the new moon falls within a minute of midnight in China\'s time, inside the ephemeris\'s '
       + 'error; every published calendar begins the month on the 7th' },
];

// Moves each month of PUBLISHED_MONTHS to its published first day (the
// month before it ends there); returns the days moved.
function followPublished(list) {
  const moved = [];
  for (const { first } of PUBLISHED_MONTHS) {
    const day = dayOfIso(first);
    const m = list.find((x) => Math.abs(x.start - day) <= 1);
    if (!m || m === list[0])
      throw new Error(`no month of the rule begins within a day of ${first}`);
    list[list.indexOf(m) - 1].end = m.start = day;
    moved.push(first);
  }
  return moved;
}

// Where all three published sources agree on a first day that the table
// does not have: what the report must show, as a check of the list above.
function publishedApart(table, days) {
  return days.filter((d) => d.lunardate === d.icu && d.lunardate === d['lunar-javascript']
                            && d.lunardate !== table.get(d.day)).map((d) => isoOfDay(d.day));
}

const ev = events();
const list = months(ev);
const ruleAsComputed = ruleDays(list);
const published = followPublished(list);
const codes = yearCodes(list);
// The year table, into the file that the first argument names.
writeFileSync(process.argv[2], '// Generated by tools/lunar/lunar-months.mjs from the months of '
              + 'chinese/lunarmonths_rows.inc; do not edit.\n' + yearRows(list));
process.stdout.write('// Generated by tools/lunar/lunar-months.mjs from the new moons and principal terms of\n'
                     + `// astronomy-engine, in China's time; do not edit. Lunar years ${FIRST_YEAR} to ${LAST_YEAR}, one code each.\n`);
for (const { year, code } of codes)
  process.stdout.write(`    0x${code.toString(16).padStart(6, '0')}, // ${year}\n`);
// The report: the published sources beside the rule and the table.
const days = sourceDays();
const table = ruleDays(list);
const apart = ['lunardate', 'icu', 'lunar-javascript'].map((n) => `${n} on ${days.filter((d) => d[n] !== table.get(d.day)).length}`);
const unanimous = publishedApart(table, days);
process.stderr.write(report(days, ruleAsComputed, ev) + '\n\nMonths whose first day follows the published calendar: '
                     + (published.join(', ') || 'none') + '.\n'
                     + PUBLISHED_MONTHS.map((p) => `- ${p.first}: ${p.why}.\n`).join('')
                     + 'The table differs from ' + apart.join(', ') + ' days.\n'
                     + `Days on which all three published sources agree against the table: ${unanimous.length ? unanimous.join(', ') : 'none'}.\n`);
