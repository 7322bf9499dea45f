// What the JavaScript interface adds to the library: case and sex names, errors, argument
// checks, results longer than the first buffer and characters outside the basic plane.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import * as nuvarw from '../index.js';

const NAME = 'Иванов Иван Иванович';
const GENITIVE = 'Иванова Ивана Ивановича';

describe('cases', () => {
  test('by number or by English or Russian name', () => {
    for (const c of [2, nuvarw.cases.genitive, 'genitive', ' Genitive ', 'родительный', 'Родительный']) {
      assert.equal(nuvarw.decline(NAME, c), GENITIVE, String(c));
    }
  });

  test('none of the six is an InvalidCaseError with code -1', () => {
    for (const c of [0, 7, -1, 2 ** 31, 2 ** 32 + 2, 2.5, NaN, 'genitiv', '', null, true, {}]) {
      assert.throws(() => nuvarw.decline(NAME, c), (error) =>
        error instanceof nuvarw.InvalidCaseError && error instanceof nuvarw.NuvarError &&
        error.code === -1, String(c));
    }
  });
});

describe('sex', () => {
  test('a man or a woman by any of the names', () => {
    for (const sex of ['m', 'M', 'male', 'м', 'мужской']) {
      assert.equal(nuvarw.decline('Иванов Иван', 3, { sex }), 'Иванову Ивану');
    }
    for (const sex of ['f', 'female', 'ж', 'женский']) {
      assert.equal(nuvarw.decline({ last: 'Иванова', first: 'Анна', sex }, 3), 'Ивановой Анне');
    }
  });

  test('neither is an InvalidSexError with code -2', () => {
    for (const sex of ['x', '', 1, true]) {
      assert.throws(() => nuvarw.decline('Иванов Иван', 2, { sex }), { code: -2 });
    }
    assert.throws(() => nuvarw.declineFirstLast('Анна Петрова', 2), nuvarw.InvalidSexError);
  });

  test('a name whose sex cannot be read stays as given, capitalised', () => {
    assert.equal(nuvarw.decline('иванов иван', 2), 'Иванов Иван');
  });
});

describe('texts', () => {
  test('must be strings without zero characters', () => {
    assert.throws(() => nuvarw.decline(42, 2), TypeError);
    assert.throws(() => nuvarw.decline('Иван\0ов', 2), TypeError);
    assert.throws(() => nuvarw.appointment({}, 2), TypeError);
  });

  test('a result longer than the first buffer', () => {
    const tail = ' школы'.repeat(400);
    assert.equal(nuvarw.appointment(`Директор${tail}`, 3), `Директору${tail}`);
  });

  test('characters outside the basic plane pass through', () => {
    assert.equal(nuvarw.department('Отдел 𝔸', 2), 'Отдела 𝔸');
  });

  test('a long name splits into its parts', () => {
    const surname = 'Иванов-'.repeat(500) + 'Петров';
    assert.deepEqual(nuvarw.split(`${surname} Иван Иванович`),
      { last: surname, first: 'Иван', middle: 'Иванович' });
    assert.deepEqual(nuvarw.split(''), { last: '', first: '', middle: '' });
  });
});

test('detectCase and nominative undo a declension', () => {
  const declined = nuvarw.decline({ last: 'Иванова', first: 'Анна', middle: 'Петровна' }, 5);
  assert.equal(nuvarw.detectCase(declined), 5);
  assert.equal(nuvarw.nominative(declined), 'Иванова Анна Петровна');
  assert.equal(nuvarw.detectCase('Иванов Иван'), null);
});

test('the built-in dictionary is in use', () => {
  // "Левша" is in the exceptions dictionary: the general rules alone would give "Левшей".
  assert.equal(nuvarw.decline({ last: 'Левша', first: 'Иван', middle: 'Петрович' }, 5),
    'Левшой Иваном Петровичем');
});
