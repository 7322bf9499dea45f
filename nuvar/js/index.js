// Declension of Russian personal names, job titles and department names: the library compiled
// to WebAssembly, with its exceptions dictionary built in. One ES module for Node and browsers.
//
//   import { decline } from 'nuvarw';
//   decline('Иванов Иван Иванович', 'genitive');                 // 'Иванова Ивана Ивановича'
//   decline({ last: 'Иванова', first: 'Анна', middle: 'Петровна', sex: 'f' }, 3);
//
// A case is its number (1 nominative .. 6 prepositional) or its name in English or Russian
// ('genitive', 'родительный'). A sex is 'm' or 'f'; where it may be left out, it is read from
// the patronymic.
import createNuvarModule from './nuvarw-wasm.js';

const wasm = await createNuvarModule();

const OK = 0;
const INVALID_CASE = -1;
const INVALID_SEX = -2;
const BUFFER_TOO_SMALL = -3;
const INTERNAL_FAILURE = -6;

/** A call the library refused or could not finish; `code` is the library's result code. */
export class NuvarError extends Error {
  constructor(code, message) {
    super(message);
    this.name = new.target.name;
    this.code = code;
  }
}

/** A case that is none of the six (code -1). */
export class InvalidCaseError extends NuvarError {
  constructor(message = 'the case must be 1..6 or a case\'s name') {
    super(INVALID_CASE, message);
  }
}

/** A sex that is neither a man's nor a woman's (code -2). */
export class InvalidSexError extends NuvarError {
  constructor(message = 'the sex must be \'m\' or \'f\'') {
    super(INVALID_SEX, message);
  }
}

function failure(code) {
  if (code === INVALID_CASE) return new InvalidCaseError();
  if (code === INVALID_SEX) return new InvalidSexError();
  if (code === INTERNAL_FAILURE) {
    return new NuvarError(code, 'the library could not finish the call (out of memory)');
  }
  return new NuvarError(code, `the library failed with code ${code}`);
}

/** The six grammatical cases by their numbers. */
export const cases = Object.freeze({
  nominative: 1, // именительный: кто? что?
  genitive: 2, // родительный: кого? чего?
  dative: 3, // дательный: кому? чему?
  accusative: 4, // винительный: кого? что?
  instrumental: 5, // творительный: кем? чем?
  prepositional: 6, // предложный: о ком? о чём?
});

const caseByName = new Map([
  ...Object.entries(cases),
  ['именительный', 1], ['родительный', 2], ['дательный', 3],
  ['винительный', 4], ['творительный', 5], ['предложный', 6],
]);

// Numbers go to the library as they are (it refuses those outside 1..6), names are looked up.
function caseNumber(grammaticalCase) {
  if (typeof grammaticalCase === 'number' && Number.isInteger(grammaticalCase) &&
      grammaticalCase >= -0x80000000 && grammaticalCase <= 0x7fffffff) {
    return grammaticalCase;
  }
  if (typeof grammaticalCase === 'string') {
    const found = caseByName.get(grammaticalCase.trim().toLowerCase());
    if (found !== undefined) return found;
  }
  throw new InvalidCaseError(`not a case: ${String(grammaticalCase)}`);
}

const MAN = new Set(['m', 'male', 'man', 'м', 'муж', 'мужской']);
const WOMAN = new Set(['f', 'female', 'woman', 'ж', 'жен', 'женский']);

// The library's sex flag: 1 a man, 0 a woman.
function sexFlag(sex) {
  if (typeof sex === 'string') {
    const key = sex.trim().toLowerCase();
    if (MAN.has(key)) return 1;
    if (WOMAN.has(key)) return 0;
  }
  throw new InvalidSexError(`the sex must be 'm' or 'f', not ${String(sex)}`);
}

function checkedText(text) {
  if (text === undefined || text === null) return '';
  if (typeof text !== 'string') throw new TypeError(`a text is expected, not ${typeof text}`);
  if (text.includes('\0')) throw new TypeError('a text may not hold the character U+0000');
  return text;
}

// The texts of a call and its result buffer live in one block of the module's memory, reused
// from call to call (a module instance runs one call at a time) and grown when a call needs more.
let block = 0;
let blockBytes = 0;

function reserve(bytes) {
  if (bytes > blockBytes) {
    if (block) wasm._free(block);
    blockBytes = Math.max(bytes, 2 * blockBytes, 16384);
    block = wasm._malloc(blockBytes);
    if (!block) {
      blockBytes = 0;
      throw failure(INTERNAL_FAILURE);
    }
  }
  return block;
}

const utf16 = new TextDecoder('utf-16le');

function readText(address, length) {
  return length === 0 ? '' : utf16.decode(wasm.HEAPU8.subarray(address, address + 2 * length));
}

// Lays the texts out as zero-terminated UTF-16 with room behind them for the result length and
// `capacity` result characters; gives the texts' addresses, the length's and the buffer's.
function layOut(texts, capacity) {
  let characters = 0;
  for (const text of texts) characters += text.length + 1;
  const textBytes = (2 * characters + 3) & ~3;
  const base = reserve(textBytes + 4 + 2 * (capacity + 1));
  const heap = wasm.HEAPU16;
  const addresses = [];
  let at = base >> 1;
  for (const text of texts) {
    addresses.push(at << 1);
    for (let i = 0; i < text.length; i++) heap[at++] = text.charCodeAt(i);
    heap[at++] = 0;
  }
  const lengthAt = base + textBytes;
  return { addresses, lengthAt, bufferAt: lengthAt + 4 };
}

// Calls an export that stores its result by the buffer protocol, growing the buffer until the
// result fits. `call` gets the texts' addresses, the buffer's and the length's.
function callForText(texts, call) {
  let capacity = 64;
  for (const text of texts) capacity += 4 * text.length;
  for (;;) {
    const { addresses, lengthAt, bufferAt } = layOut(texts, capacity);
    wasm.HEAP32[lengthAt >> 2] = capacity;
    const code = call(addresses, bufferAt, lengthAt);
    if (code === OK) return readText(bufferAt, wasm.HEAP32[lengthAt >> 2]);
    if (code !== BUFFER_TOO_SMALL) throw failure(code);
    capacity *= 4;
  }
}

function callForNumber(text, exported) {
  const { addresses } = layOut([checkedText(text)], 0);
  return exported(addresses[0]);
}

/**
 * Declines a full name: one string "surname first-name patronymic", or its parts
 * `{ last, first, middle, sex }`. Without a sex it is read from the patronymic; a name whose
 * sex cannot be read comes back undeclined, only capitalised.
 */
export function decline(name, grammaticalCase = 1, options = {}) {
  const number = caseNumber(grammaticalCase);
  if (typeof name === 'string' || name === undefined || name === null) {
    const text = checkedText(name);
    if (options.sex === undefined || options.sex === null) {
      return callForText([text], ([t], b, l) => wasm._GetFIONuvarFSAS(t, number, b, l));
    }
    const sex = sexFlag(options.sex);
    return callForText([text], ([t], b, l) => wasm._GetFIONuvarFS(t, sex, number, b, l));
  }
  if (typeof name !== 'object') throw new TypeError('a name is a string or { last, first, middle, sex }');
  const texts = [checkedText(name.last), checkedText(name.first), checkedText(name.middle)];
  if (name.sex === undefined || name.sex === null) {
    return callForText(texts, ([a, f, m], b, l) => wasm._GetFIONuvarAS(a, f, m, number, b, l));
  }
  const sex = sexFlag(name.sex);
  return callForText(texts, ([a, f, m], b, l) => wasm._GetFIONuvar(a, f, m, sex, number, b, l));
}

/**
 * Declines first name(s) followed by a surname, with no patronymic: "Анна Петрова" with
 * `{ sex }`, or `{ first, last, sex }`. In one string the surname is what follows the last space
 * or full stop ("И.П.Петров").
 */
export function declineFirstLast(name, grammaticalCase = 1, options = {}) {
  const number = caseNumber(grammaticalCase);
  if (typeof name === 'string' || name === undefined || name === null) {
    const sex = sexFlag(options.sex);
    return callForText([checkedText(name)], ([t], b, l) => wasm._GetIFNuvarFS(t, sex, number, b, l));
  }
  if (typeof name !== 'object') throw new TypeError('a name is a string or { first, last, sex }');
  const sex = sexFlag(name.sex);
  return callForText([checkedText(name.first), checkedText(name.last)],
    ([f, a], b, l) => wasm._GetIFNuvar(f, a, sex, number, b, l));
}

/** The nominative of a full name in any case: "Ивановой Анны Петровны" → "Иванова Анна Петровна". */
export function nominative(name) {
  return callForText([checkedText(name)], ([t], b, l) => wasm._GetNominativeNuvar(t, b, l));
}

/** The case number (1..6) a full name stands in, read from its endings; null when they do not tell. */
export function detectCase(name) {
  const number = callForNumber(name, wasm._GetNuvarID);
  return number >= 1 && number <= 6 ? number : null;
}

/** The sex a patronymic (or a full name ending with one) shows: 'm', 'f' or null. */
export function sexOf(patronymic) {
  const flag = callForNumber(patronymic, wasm._GetSex);
  return flag === 1 ? 'm' : flag === 0 ? 'f' : null;
}

/** Surname, first name and patronymic of a full name written as one string, as written. */
export function split(name) {
  const text = checkedText(name);
  const capacity = text.length; // no part is longer than the name
  const partBytes = 2 * (capacity + 1);
  // TFIOParts (three buffer addresses, then three lengths) and its three buffers go where a
  // result would.
  const { addresses, lengthAt: parts } = layOut([text], Math.ceil((24 + 3 * partBytes) / 2));
  const buffers = [0, 1, 2].map((i) => parts + 24 + i * partBytes);
  const heap32 = wasm.HEAP32;
  buffers.forEach((address, i) => {
    heap32[(parts >> 2) + i] = address;
    heap32[(parts >> 2) + 3 + i] = capacity;
  });
  const code = wasm._GetFIOParts(addresses[0], parts);
  if (code !== OK) throw failure(code);
  const lengths = [0, 1, 2].map((i) => wasm.HEAP32[(parts >> 2) + 3 + i]);
  const [last, first, middle] = buffers.map((address, i) => readText(address, lengths[i]));
  return { last, first, middle };
}

/** Declines a job title: "главный бухгалтер" in the dative is "главному бухгалтеру". */
export function appointment(title, grammaticalCase) {
  const number = caseNumber(grammaticalCase);
  return callForText([checkedText(title)], ([t], b, l) => wasm._GetAppointmentNuvar(t, number, b, l));
}

/** Declines a department name: "кафедра физики" in the instrumental is "кафедрой физики". */
export function department(name, grammaticalCase) {
  const number = caseNumber(grammaticalCase);
  return callForText([checkedText(name)], ([t], b, l) => wasm._GetOfficeNuvar(t, number, b, l));
}

/**
 * Declines a job title followed by its department, which the title governs: "заведующий" of
 * "кафедра физики" in the genitive is "заведующего кафедрой физики".
 */
export function fullAppointment(title, departmentName, grammaticalCase) {
  const number = caseNumber(grammaticalCase);
  return callForText([checkedText(title), checkedText(departmentName)],
    ([t, o], b, l) => wasm._GetFullAppointmentNuvar(t, o, number, b, l));
}
