/** A case by its number (1 nominative .. 6 prepositional) or its English or Russian name. */
export type CaseName =
  | 'nominative' | 'genitive' | 'dative' | 'accusative' | 'instrumental' | 'prepositional'
  | 'именительный' | 'родительный' | 'дательный' | 'винительный' | 'творительный' | 'предложный';
export type CaseLike = number | CaseName | string;

/** 'm' a man, 'f' a woman ('male'/'female' and the Russian 'м'/'ж' are taken too). */
export type Sex = 'm' | 'f' | string;

/** The parts of a full name; any may be left out. */
export interface FullName {
  last?: string;
  first?: string;
  middle?: string;
  /** Read from the patronymic when left out. */
  sex?: Sex;
}

export interface FirstLastName {
  first?: string;
  last?: string;
  sex: Sex;
}

export interface NameParts {
  last: string;
  first: string;
  middle: string;
}

export declare const cases: Readonly<{
  nominative: 1;
  genitive: 2;
  dative: 3;
  accusative: 4;
  instrumental: 5;
  prepositional: 6;
}>;

/** A call the library refused or could not finish; `code` is the library's result code. */
export declare class NuvarError extends Error {
  readonly code: number;
  constructor(code: number, message: string);
}
/** A case that is none of the six (code -1). */
export declare class InvalidCaseError extends NuvarError {
  constructor(message?: string);
}
/** A sex that is neither a man's nor a woman's (code -2). */
export declare class InvalidSexError extends NuvarError {
  constructor(message?: string);
}

/** Declines a full name, one string "surname first-name patronymic" or its parts. */
export declare function decline(name: string, grammaticalCase?: CaseLike, options?: { sex?: Sex }): string;
export declare function decline(name: FullName, grammaticalCase?: CaseLike): string;

/** Declines first name(s) followed by a surname, with no patronymic. */
export declare function declineFirstLast(name: string, grammaticalCase: CaseLike, options: { sex: Sex }): string;
export declare function declineFirstLast(name: FirstLastName, grammaticalCase?: CaseLike): string;

/** The nominative of a full name given in any case. */
export declare function nominative(name: string): string;
/** The case number a full name stands in; null when its endings do not tell. */
export declare function detectCase(name: string): 1 | 2 | 3 | 4 | 5 | 6 | null;
/** The sex a patronymic (or a full name ending with one) shows. */
export declare function sexOf(patronymic: string): 'm' | 'f' | null;
/** Surname, first name and patronymic of a full name written as one string, as written. */
export declare function split(name: string): NameParts;
/** Declines a job title. */
export declare function appointment(title: string, grammaticalCase: CaseLike): string;
/** Declines a department name. */
export declare function department(name: string, grammaticalCase: CaseLike): string;
/** Declines a job title followed by its department. */
export declare function fullAppointment(title: string, departmentName: string, grammaticalCase: CaseLike): string;
