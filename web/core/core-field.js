// What the page draws the field from: the atoms' and electrons' positions
// and the electrode panels (session/electrode_signs.h), in screen pixels at
// a device pixel ratio (session/device_pixels.h).
//
//   atomX(), atomY()                 Int32Array(180): atom column * 10 + row
//   electronX(), electronY()         Int32Array(181): electrons 1..180, slot 0 unused
//   electrodePanels(cellHeightAt)    the panels' geometry: { shown, cellHeight,
//                                    fontPixels, panelRgb, edgeRgb, signRgb, rowTops,
//                                    negative, positive }, each panel { edgeColumn,
//                                    sign, signLeft }; cellHeightAt(pixels) measures
//                                    the sign face's cell, once, for fontPixels
//   devicePixels(logical, ratio)     a logical pixel in screen pixels at a device
//                                    pixel ratio
// The position arrays are views of the module's memory, not copies: they show
// the current state after every call (take them again after a call if you
// keep them long; they are renewed should the memory ever grow).

import { ATOMS, ELECTRONS, PanelsAt } from './core-constants.js';

export function fieldMethods(api) {
  let buffer = null;
  let views = null;
  const positions = () => {
    if (api.memory.buffer !== buffer) {
      buffer = api.memory.buffer;
      views = {
        atomX: new Int32Array(buffer, api.kondrela_atom_x(), ATOMS),
        atomY: new Int32Array(buffer, api.kondrela_atom_y(), ATOMS),
        electronX: new Int32Array(buffer, api.kondrela_electron_x(), ELECTRONS + 1),
        electronY: new Int32Array(buffer, api.kondrela_electron_y(), ELECTRONS + 1),
      };
    }
    return views;
  };
  let panelsMeasured = false;

  return {
    atomX: () => positions().atomX,
    atomY: () => positions().atomY,
    electronX: () => positions().electronX,
    electronY: () => positions().electronY,

    // The block's layout is KondrelaElectrodePanels in api/session_api.h.
    electrodePanels(cellHeightAt) {
      const at = api.kondrela_electrode_panels();
      const ints = () => new Int32Array(api.memory.buffer, at, PanelsAt.size);
      if (!panelsMeasured) {
        const largest = ints()[PanelsAt.largestCell];
        // Slot 0 of the face's cells is unused: a cell height for each pixel size 1..largest.
        ints().set(Array.from({ length: largest }, (_, k) => cellHeightAt(k + 1)), PanelsAt.faceCells + 1);
        panelsMeasured = true;
        api.kondrela_electrode_panels();
      }
      const block = ints();
      const panel = (edgeColumn, sign, signLeft) =>
        ({ edgeColumn: block[edgeColumn], sign: String.fromCharCode(block[sign]), signLeft: block[signLeft] });
      return {
        shown: block[PanelsAt.shown] !== 0,
        cellHeight: block[PanelsAt.cellHeight],
        fontPixels: block[PanelsAt.fontPixels],
        panelRgb: block[PanelsAt.panelRgb],
        edgeRgb: block[PanelsAt.edgeRgb],
        signRgb: block[PanelsAt.signRgb],
        negative: panel(PanelsAt.negativeEdgeColumn, PanelsAt.negativeSign, PanelsAt.negativeSignLeft),
        positive: panel(PanelsAt.positiveEdgeColumn, PanelsAt.positiveSign, PanelsAt.positiveSignLeft),
        rowTops: Array.from(block.subarray(PanelsAt.rowTops, PanelsAt.rowTops + block[PanelsAt.rows])),
      };
    },

    devicePixels: (logical, ratio) => api.kondrela_device_pixels(logical, ratio),
  };
}
