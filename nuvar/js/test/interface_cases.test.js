// The table of C interface calls that the library's own tests and the Python package's tests also
// run, made here through the JavaScript functions.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';

import * as nuvarw from '../index.js';

const table = new URL('../../tests/data/interface_cases.tsv', import.meta.url);

const unescape = (column) => column.replace(/\\(.)/g, (_, ch) => (ch === 't' ? '\t' : ch));

function textOrError(call) {
  try {
    return call();
  } catch (error) {
    if (error instanceof nuvarw.NuvarError) return `error ${error.code}`;
    throw error;
  }
}

// Each C function as the JavaScript interface offers it: how many columns are its arguments, and
// the call giving its result columns.
const calls = {
  GetFIONuvar: [5, (a) => [textOrError(() =>
    nuvarw.decline({ last: a[0], first: a[1], middle: a[2], sex: a[3] }, Number(a[4])))]],
  GetFIONuvarAS: [4, (a) => [textOrError(() =>
    nuvarw.decline({ last: a[0], first: a[1], middle: a[2] }, Number(a[3])))]],
  GetFIONuvarFS: [3, (a) => [textOrError(() => nuvarw.decline(a[0], Number(a[2]), { sex: a[1] }))]],
  GetFIONuvarFSAS: [2, (a) => [textOrError(() => nuvarw.decline(a[0], Number(a[1])))]],
  GetIFNuvar: [4, (a) => [textOrError(() =>
    nuvarw.declineFirstLast({ first: a[0], last: a[1], sex: a[2] }, Number(a[3])))]],
  GetIFNuvarFS: [3, (a) => [textOrError(() =>
    nuvarw.declineFirstLast(a[0], Number(a[2]), { sex: a[1] }))]],
  GetNominativeNuvar: [1, (a) => [nuvarw.nominative(a[0])]],
  GetAppointmentNuvar: [2, (a) => [textOrError(() => nuvarw.appointment(a[0], Number(a[1])))]],
  GetOfficeNuvar: [2, (a) => [textOrError(() => nuvarw.department(a[0], Number(a[1])))]],
  GetFullAppointmentNuvar: [3, (a) => [textOrError(() =>
    nuvarw.fullAppointment(a[0], a[1], Number(a[2])))]],
  GetSex: [1, (a) => [{ m: '1', f: '0' }[nuvarw.sexOf(a[0])] ?? '-1']],
  GetNuvarID: [1, (a) => [String(nuvarw.detectCase(a[0]) ?? 0)]],
  GetFIOParts: [1, (a) => Object.values(nuvarw.split(a[0]))],
};

const lines = readFileSync(table, 'utf8').split('\n');
lines.forEach((line, index) => {
  if (!line || line.startsWith('#')) return;
  const [fn, ...columns] = line.split('\t').map((c, i) => (i === 0 ? c : unescape(c)));
  test(`interface_cases.tsv:${index + 1} ${fn}`, () => {
    assert.ok(fn in calls, `no such function ${fn}`);
    const [argumentCount, call] = calls[fn];
    assert.deepEqual(call(columns.slice(0, argumentCount)), columns.slice(argumentCount));
  });
});
