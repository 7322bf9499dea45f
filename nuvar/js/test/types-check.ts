// Compiled, never run, by scripts/test-js (tsc --noEmit --strict): the declarations must accept
// what the guide shows and refuse what the functions refuse.
import {
  appointment, cases, decline, declineFirstLast, department, detectCase, fullAppointment,
  InvalidCaseError, nominative, NuvarError, sexOf, split,
} from '../index.js';

const genitive: string = decline('Иванов Иван Иванович', 'genitive');
const dative: string = decline({ last: 'Иванова', first: 'Анна', middle: 'Петровна', sex: 'f' }, 3);
const withSex: string = decline('Иванов Иван', cases.dative, { sex: 'm' });
const short: string = declineFirstLast('Анна Петрова', 'родительный', { sex: 'f' });
const shortParts: string = declineFirstLast({ first: 'Анна', last: 'Петрова', sex: 'f' }, 2);
const back: string = nominative(genitive);
const detected: 1 | 2 | 3 | 4 | 5 | 6 | null = detectCase(dative);
const sex: 'm' | 'f' | null = sexOf('Ильинична');
const { last, first, middle }: { last: string; first: string; middle: string } = split(back);
const titles: string[] = [appointment('директор', 2), department('отдел кадров', 5),
  fullAppointment('заведующий', 'кафедра физики', 2)];
const code: number = new InvalidCaseError().code;
const isLibraryError: boolean = new InvalidCaseError() instanceof NuvarError;

// @ts-expect-error a name is a string or its parts
decline(42, 2);
// @ts-expect-error the first-last form needs a sex
declineFirstLast({ first: 'Анна', last: 'Петрова' }, 2);
// @ts-expect-error split gives parts, not a string
const wrong: string = split('Иванов Иван');

export { withSex, short, shortParts, detected, sex, last, first, middle, titles, code, isLibraryError, wrong };
