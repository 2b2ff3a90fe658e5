// Reading the forms (.ui) and translations (.ts), both XML, with a build
// error naming the file on any fault.

import { readFileSync } from 'node:fs';
import { DOMParser } from '@xmldom/xmldom';
import { BuildError, fail } from './build-error.mjs';

export function readXml(path) {
  let text;
  try {
    text = readFileSync(path, 'utf8');
  } catch (error) {
    fail(`${path}: ${error.message}`);
  }
  const onError = (level, message) => { if (level !== 'warning') fail(`${path}: ${message.trim()}`); };
  try {
    return new DOMParser({ onError }).parseFromString(text, 'text/xml').documentElement;
  } catch (error) {
    if (error instanceof BuildError) throw error;
    fail(`${path}: ${error.message.trim()}`);
  }
}

export const elementsOf = (node) => [...node.childNodes].filter((child) => child.nodeType === child.ELEMENT_NODE);
export const childrenNamed = (node, tag) => elementsOf(node).filter((child) => child.tagName === tag);
export const childNamed = (node, tag) => childrenNamed(node, tag)[0];
