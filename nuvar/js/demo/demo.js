// The demonstration page: declines what is typed into all six cases as the user types and, for
// a full name, tells the sex its patronymic shows, the case it stands in and its nominative.
import {
  appointment, decline, department, detectCase, NuvarError, nominative, sexOf,
} from '../index.js';

const caseRows = [
  ['Именительный', 'кто? что?'],
  ['Родительный', 'кого? чего?'],
  ['Дательный', 'кому? чему?'],
  ['Винительный', 'кого? что?'],
  ['Творительный', 'кем? чем?'],
  ['Предложный', 'о ком? о чём?'],
];

const page = {
  kind: document.getElementById('kind'),
  sex: document.getElementById('sex'),
  text: document.getElementById('text'),
  status: document.getElementById('status'),
  forms: document.querySelector('#forms tbody'),
  analysis: document.getElementById('analysis'),
  detectedSex: document.getElementById('detected-sex'),
  detectedCase: document.getElementById('detected-case'),
  nominative: document.getElementById('nominative'),
};

const formCells = caseRows.map(([name, question], index) => {
  const row = page.forms.insertRow();
  row.dataset.case = String(index + 1);
  const label = document.createElement('th');
  label.append(name, ' ');
  const hint = document.createElement('span');
  hint.className = 'question';
  hint.textContent = question;
  label.append(hint);
  row.append(label);
  return row.insertCell();
});

const sexNames = { m: 'мужской', f: 'женский' };

function declineAs(kind, text, caseNumber) {
  if (kind === 'appointment') return appointment(text, caseNumber);
  if (kind === 'department') return department(text, caseNumber);
  return decline(text, caseNumber, { sex: page.sex.value || undefined });
}

function show() {
  const kind = page.kind.value;
  const text = page.text.value;
  page.sex.disabled = kind !== 'name';
  page.analysis.hidden = kind !== 'name';
  page.status.textContent = '';
  try {
    formCells.forEach((cell, index) => {
      cell.textContent = declineAs(kind, text, index + 1);
    });
    if (kind === 'name') {
      page.detectedSex.textContent = sexNames[sexOf(text)] ?? 'не определяется';
      const detected = detectCase(text);
      page.detectedCase.textContent = detected ? caseRows[detected - 1][0].toLowerCase() : 'не определяется';
      page.nominative.textContent = nominative(text);
    }
  } catch (error) {
    if (!(error instanceof NuvarError) && !(error instanceof TypeError)) throw error;
    page.status.textContent = `Не удалось просклонять: ${error.message}`;
  }
}

for (const control of [page.kind, page.sex]) control.addEventListener('change', show);
page.text.addEventListener('input', show);
show();
document.body.dataset.ready = 'true';
