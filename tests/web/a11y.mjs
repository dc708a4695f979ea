// SPDX-License-Identifier: MIT
// Copyright 2026 The Nocturo developers
//
// What a screen reader finds, read from Chromium's accessibility tree: the
// window "Nocturo", the panel a group with its labels and buttons, the memo
// a read-only text field that reads its lines, the target and the others
// named as main.ui names them; what the game says (the target's place,
// "Hit!") in the page's one live region, and no label a live region.
import { run, check, RULES } from './session.mjs';

// The tree as a list of nodes with their ancestors' roles.
function nodes(root) {
  const out = [];
  const walk = (node, ancestors) => {
    out.push({ ...node, ancestors });
    for (const child of node.children || [])
      walk(child, ancestors.concat(node.role));
  };
  walk(root, []);
  return out;
}

async function tree(s) {
  return nodes(await s.page.accessibility.snapshot({ interestingOnly: false }));
}

function find(all, role, name) {
  return all.find((n) => n.role === role && n.name === name);
}

// The accessibility properties of an element, as Chromium computes them.
async function properties(s, id) {
  const { root } = await s.cdp.send('DOM.getDocument');
  const { nodeId } = await s.cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#' + id });
  const { nodes: [node] } = await s.cdp.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
  return Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value]));
}

await run([
  ['the window, its panel, buttons, labels and instructions, as a screen reader finds them', async (s) => {
    const all = await tree(s);
    check(find(all, 'dialog', 'Nocturo'), 'no window named "Nocturo"');
    for (const caption of ['開始', '終了']) {
      const button = find(all, 'button', caption);
      check(button && button.ancestors.includes('group') && button.ancestors.includes('dialog'),
            `no button "${caption}" in the panel's group`);
    }
    check(find(all, 'button', '開始').focused, 'the Start button does not have the focus');
    for (const text of ['Nocturo', 'Version 1.00', s.layout.Label3.caption])
      check(all.some((n) => n.role === 'StaticText' && n.name === text && n.ancestors.includes('group')),
            `the panel's label "${text}" is not readable`);
    const memo = s.layout.MemoGuidance;
    const box = all.find((n) => n.role === 'textbox' && n.name === memo.accessibleName);
    check(box && box.readonly && box.value === memo.text,
          `the instructions are no read-only text field named "${memo.accessibleName}" that reads the layout's lines`);
    check(s.layout.Panel1.accessibleName === '' ||
          all.some((n) => n.role === 'group' && n.name === s.layout.Panel1.accessibleName),
          `the panel is not named "${s.layout.Panel1.accessibleName}"`);
    check(!all.some((n) => n.name === 'Click me!' || n.name === s.layout.lblExit.caption),
          'a hidden label is in the tree');
    const target = s.layout.TPaper;
    if (target.accessibleName) {
      const image = find(all, 'image', target.accessibleName) || find(all, 'img', target.accessibleName);
      check(image, `no target named "${target.accessibleName}"`);
      check(!target.accessibleDescription || image.description === target.accessibleDescription,
            'the target lacks its description');
    } else {
      check(!all.some((n) => n.role === 'image' || n.role === 'img'), 'an unnamed target is an image');
    }
  }],

  ['the target\'s place and "Hit!" are announced in one polite live region; no label is one', async (s) => {
    const announced = () => s.page.evaluate(() => document.getElementById('announcer').textContent);
    check((await properties(s, 'announcer')).live === 'polite', 'the announcer is no polite live region');
    for (const id of ['lblGuide', 'lblExit', 'Label1', 'Label2', 'Label3'])
      check(!(await properties(s, id)).live, `the label ${id} is a live region`);
    await s.start();
    check(/^Playing\. Target [0-9]+% from the left, [0-9]+% from the top\.$/.test(await announced()),
          `play mode announced "${await announced()}", not the target's place`);
    check(find(await tree(s), 'StaticText', RULES.kWaitingCaption), 'no "Click Me!" to read');
    await s.pressOn('TPaper');
    check(await announced() === RULES.kHitSaid, `a hit announced "${await announced()}"`);
    const all = await tree(s);
    check(find(all, 'StaticText', RULES.kHitCaption), 'no "Hit!" to read after a hit');
    check(find(all, 'StaticText', s.layout.lblExit.caption), 'the exit hint is not readable');
    check(!find(all, 'button', '開始'), 'the hidden panel\'s buttons are in the tree');
  }],
]);
