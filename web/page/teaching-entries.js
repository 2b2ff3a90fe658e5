// The window's teaching entries in its context menu, in the desktop's order
// (ui/window_context_menu.cpp), each group after a separator: following an
// electron and the scene in words, slow motion and single frames, the link
// to these settings and the code that embeds the page at them.

import { LinkDialog, pageLink } from './link.js';

export function addTeachingEntries(menu, { window_, core, tr }) {
  menu.addItem({ id: 'followNext', text: () => tr('followNext'), shortcut: 'F', code: 'KeyF', act: () => window_.followNext() });
  menu.addItem({ id: 'letGo', text: () => tr('letGo'), shortcut: 'Esc', code: 'Escape', act: () => window_.letGo() });
  menu.addItem({ id: 'describeScene', text: () => tr('describeScene'), shortcut: 'D', code: 'KeyD', act: () => window_.tellScene() });
  menu.addItem({ id: 'slowMotion', text: () => tr('slowMotion'), shortcut: 'S', code: 'KeyS', separated: true,
    act: () => { window_.frameLoop.catchUp(); core.setSlowMotion(core.nextSlowMotion()); } });
  menu.addItem({ id: 'singleFrame', text: () => tr('singleFrame'), shortcut: '.', code: 'Period',
    act: () => window_.showChanges(core.singleFrame()) });
  const linkDialog = new LinkDialog({ tr, link: () => pageLink(core, tr.language) });
  menu.addItem({ id: 'copyStartLink', text: () => tr('copyStartLink'), shortcut: 'L', code: 'KeyL', separated: true,
    act: () => linkDialog.copy() });
  menu.addItem({ id: 'showLinkCode', text: () => tr('showLinkCode'), shortcut: 'Q', code: 'KeyQ', act: () => linkDialog.open() });
  menu.addItem({ id: 'copyEmbedCode', text: () => tr('copyEmbedCode'), act: () => linkDialog.copyEmbedCode() });
}
