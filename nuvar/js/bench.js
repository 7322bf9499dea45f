// Speed of the JavaScript interface: the time the module takes to load (compiling the
// WebAssembly and reading the built-in dictionary) and full names declined into all six cases,
// given as parts and as one string, in calls per second of CPU time.
//   node bench.js [SECONDS]
const loadStart = performance.now();
const nuvarw = await import('./index.js');
const loadMs = performance.now() - loadStart;

const men = [
  ['Иванов', 'Смирнов', 'Кузнецов', 'Попов', 'Соколов', 'Лебедев', 'Козлов', 'Новиков',
    'Морозов', 'Волков', 'Соловьёв', 'Зайцев', 'Черных', 'Шевченко', 'Бондаренко', 'Ким'],
  ['Александр', 'Сергей', 'Дмитрий', 'Андрей', 'Алексей', 'Илья', 'Никита', 'Павел'],
  ['Александрович', 'Сергеевич', 'Дмитриевич', 'Ильич', 'Никитич', 'Павлович'],
];
const women = [
  ['Иванова', 'Смирнова', 'Кузнецова', 'Попова', 'Соколова', 'Лебедева', 'Козлова',
    'Новикова', 'Морозова', 'Волкова', 'Соловьёва', 'Зайцева', 'Черных', 'Шевченко'],
  ['Анна', 'Мария', 'Елена', 'Ольга', 'Наталья', 'Любовь', 'Юлия', 'Ирина'],
  ['Александровна', 'Сергеевна', 'Дмитриевна', 'Ильинична', 'Никитична', 'Павловна'],
];

const names = [];
for (const [sex, [surnames, firsts, middles]] of [['m', men], ['f', women]]) {
  for (let i = 0; i < 600; i++) {
    names.push({
      last: surnames[i % surnames.length],
      first: firsts[Math.floor(i / 3) % firsts.length],
      middle: middles[Math.floor(i / 7) % middles.length],
      sex,
    });
  }
}
const strings = names.map((n) => `${n.last} ${n.first} ${n.middle}`);

// Calls per second of the process's CPU time, as the C benchmarks count, so that other programs
// on a busy machine do not show in the figure.
const cpuSeconds = () => {
  const { user, system } = process.cpuUsage();
  return (user + system) / 1e6;
};

function callsPerSecond(call, items, seconds) {
  let calls = 0;
  const start = cpuSeconds();
  while (cpuSeconds() < start + seconds) {
    for (const item of items) {
      for (let c = 1; c <= 6; c++) call(item, c);
    }
    calls += 6 * items.length;
  }
  return calls / (cpuSeconds() - start);
}

const seconds = Number(process.argv[2] ?? 2);
const format = (n) => Math.round(n).toLocaleString('en-US');
const parts = callsPerSecond((n, c) => nuvarw.decline(n, c), names, seconds);
const oneString = callsPerSecond((s, c) => nuvarw.decline(s, c), strings, seconds);
console.log(`decline({last, first, middle, sex}, case): ${format(parts)} calls/s`);
console.log(`decline(fullName, case), sex read from the patronymic: ${format(oneString)} calls/s`);
console.log(`module load (compile the WebAssembly, read the dictionary): ${loadMs.toFixed(1)} ms`);
