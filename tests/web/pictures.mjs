// Compares two PNG pictures of the same size in a browser page (its canvas decodes them): the share of
// pixels that differ by more than a tolerance from every pixel around them in the other picture, so an
// edge anti-aliased a little differently or shifted by one pixel does not count.
export const kTolerance = 48;

export async function comparePictures(page, a, b) {
  return page.evaluate(async ([a, b, tolerance]) => {
    const load = (base64) => new Promise((ok, fail) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = () => fail(new Error('not a PNG picture'));
      img.src = 'data:image/png;base64,' + base64;
    });
    const pixels = (img) => {
      const c = document.createElement('canvas');
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const [ia, ib] = await Promise.all([load(a), load(b)]);
    if (ia.width !== ib.width || ia.height !== ib.height)
      return { differing: 1, why: `${ia.width}x${ia.height} against ${ib.width}x${ib.height}` };
    const w = ia.width, h = ia.height, pa = pixels(ia), pb = pixels(ib);
    const near = (i, j) => Math.abs(pa[i] - pb[j]) <= tolerance && Math.abs(pa[i + 1] - pb[j + 1]) <= tolerance &&
      Math.abs(pa[i + 2] - pb[j + 2]) <= tolerance;
    let differing = 0;
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const i = 4 * (y * w + x);
        if (near(i, i)) continue;
        let found = false;
        for (let dy = -1; dy <= 1 && !found; ++dy) {
          for (let dx = -1; dx <= 1 && !found; ++dx) {
            const yy = y + dy, xx = x + dx;
            if (yy >= 0 && yy < h && xx >= 0 && xx < w) found = near(i, 4 * (yy * w + xx));
          }
        }
        if (!found) ++differing;
      }
    }
    return { differing: differing / (w * h) };
  }, [a.toString('base64'), b.toString('base64'), kTolerance]);
}
