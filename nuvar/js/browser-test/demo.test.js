// The demonstration page in a real browser: headless Chromium opens it from a local folder
// (file://, so the module cannot be fetched), a user types names, a job title and a department,
// and the page shows the six forms, the detected sex and case and the nominative.
// NUVARW_DEMO_PAGE names the built page; CHROMIUM the browser (default /usr/bin/chromium).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { pathToFileURL } from 'node:url';

import { chromium } from 'playwright-core';

const pagePath = process.env.NUVARW_DEMO_PAGE;
let browser;
let page;
const pageErrors = [];

before(async () => {
  assert.ok(pagePath, 'NUVARW_DEMO_PAGE must name the built demonstration page');
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    chromiumSandbox: false,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  page = await browser.newPage();
  // A loaded machine may be slow; every wait below is for the page's own state.
  page.setDefaultTimeout(120_000);
  page.on('pageerror', (error) => pageErrors.push(error));
  await page.goto(pathToFileURL(pagePath).href);
  await page.waitForSelector('body[data-ready="true"]');
});

after(async () => {
  await browser?.close();
});

// Types the text as a user would, key by key, after clearing the field.
async function type(text) {
  const field = page.locator('#text');
  await field.fill('');
  await field.pressSequentially(text);
}

// The six forms once the first (nominative) shows what was typed.
async function forms(nominativeForm) {
  await page.waitForFunction((expected) =>
    document.querySelector('#forms tr[data-case="1"] td')?.textContent === expected, nominativeForm);
  return page.locator('#forms td').allTextContents();
}

test('a full name in all six cases, with its sex, case and nominative', async () => {
  await type('петрова анна сергеевна');
  assert.deepEqual(await forms('Петрова Анна Сергеевна'), [
    'Петрова Анна Сергеевна',
    'Петровой Анны Сергеевны',
    'Петровой Анне Сергеевне',
    'Петрову Анну Сергеевну',
    'Петровой Анной Сергеевной',
    'Петровой Анне Сергеевне',
  ]);
  assert.equal(await page.locator('#detected-sex').textContent(), 'женский');
  assert.equal(await page.locator('#detected-case').textContent(), 'именительный');
});

test('a declined name: its case and its nominative', async () => {
  await type('Иванова Ивана Ивановича');
  await forms('Иванова Ивана Ивановича'); // the genitive taken as a name: undeclined
  await page.waitForFunction(() =>
    document.getElementById('nominative').textContent === 'Иванов Иван Иванович');
  assert.equal(await page.locator('#detected-case').textContent(), 'родительный');
  assert.equal(await page.locator('#detected-sex').textContent(), 'мужской');
});

test('a job title and a department', async () => {
  await page.selectOption('#kind', 'appointment');
  await type('Главный бухгалтер');
  assert.deepEqual((await forms('Главный бухгалтер')).slice(1), [
    'Главного бухгалтера', 'Главному бухгалтеру', 'Главного бухгалтера',
    'Главным бухгалтером', 'Главном бухгалтере',
  ]);
  assert.ok(await page.locator('#analysis').isHidden());
  await page.selectOption('#kind', 'department');
  await type('Кафедра высшей математики');
  const departmentForms = await forms('Кафедра высшей математики');
  assert.equal(departmentForms[4], 'Кафедрой высшей математики');
});

test('the page raised no script errors', () => {
  assert.deepEqual(pageErrors.map(String), []);
});
