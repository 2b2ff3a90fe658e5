// The window's teaching entries in its context menu, in the desktop's order
// (ui/window_context_menu.cpp), each group after a separator: following an
// electron and the scene in words, slow motion and single frames, the link
// to these settings and the code that embeds the page at them, and the list
// of keys (F1). Each item with a key names its action in the list of keys
// (session/key_list.h), which gives the key.

import { KeyListDialog } from './key-list.js';
import { LinkDialog, pageLink } from './link.js';

export function addTeachingEntries(menu, { window_, core, tr }) {
  menu.addItem({ id: 'followNext', text: () => tr('followNext'), action: 'followNext', act: () => window_.followNext() });
  menu.addItem({ id: 'letGo', text: () => tr('letGo'), action: 'letGo', act: () => window_.letGo() });
  menu.addItem({ id: 'describeScene', text: () => tr('describeScene'), action: 'describeScene', act: () => window_.tellScene() });
  menu.addItem({ id: 'slowMotion', text: () => tr('slowMotion'), action: 'slowMotion', separated: true,
    act: () => { window_.frameLoop.catchUp(); core.setSlowMotion(core.nextSlowMotion()); } });
  menu.addItem({ id: 'singleFrame', text: () => tr('singleFrame'), action: 'singleFrame',
    act: () => window_.showChanges(core.singleFrame()) });
  const linkDialog = new LinkDialog({ tr, link: () => pageLink(core, tr.language) });
  menu.addItem({ id: 'copyStartLink', text: () => tr('copyStartLink'), action: 'copyStartLink', separated: true,
    act: () => linkDialog.copy() });
  menu.addItem({ id: 'showLinkCode', text: () => tr('showLinkCode'), action: 'showLinkCode', act: () => linkDialog.open() });
  menu.addItem({ id: 'copyEmbedCode', text: () => tr('copyEmbedCode'), act: () => linkDialog.copyEmbedCode() });
  const keyList = new KeyListDialog({ tr });
  menu.addItem({ id: 'showKeys', text: () => tr('showKeys'), action: 'showKeys', separated: true,
    act: () => keyList.open(), retranslate: () => keyList.retranslate() });
}
