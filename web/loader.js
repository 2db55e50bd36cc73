// Loads one program: its JavaScript and WebAssembly under the names the site's build
// gave them, with a line that counts the WebAssembly's bytes as they arrive, and one
// plain sentence of what to do when the page is opened from a file or the program's
// files are missing or damaged. Once a program shows its first picture, the service
// worker is asked to keep the site for visits without a network.
'use strict';

window.GlyphLoader = (function () {
  const REBUILD = 'build the site again with scripts/web.sh, then reload this page.';

  // The site's table: program -> { js, wasm, wasmBytes }. An unbuilt page (web/ as it is
  // in the source) has none and uses the plain names.
  function siteFiles(program) {
    let table = {};
    try {
      table = JSON.parse(document.getElementById('site-files').textContent || '{}');
    } catch (error) {
      table = {};
    }
    return table[program] || { js: program + '.js', wasm: program + '.wasm', wasmBytes: 0 };
  }

  function keepSiteOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('no offline copy: ' + error));
  }

  // Runs job once the program's first picture is up (the canvas shown), so that the
  // service worker's fetching of the whole site does not delay it.
  function afterFirstPicture(job) {
    const canvas = document.getElementById('canvas');
    if (!canvas.hidden) return job();
    const watch = new MutationObserver(() => {
      if (canvas.hidden) return;
      watch.disconnect();
      job();
    });
    watch.observe(canvas, { attributes: true, attributeFilter: ['hidden'] });
  }

  function kib(bytes) {
    return Math.round(bytes / 1024) + ' KiB';
  }

  // The WebAssembly's bytes, counted into the loading line as they arrive, compiled as
  // they come. Rejects with one sentence for the user.
  async function fetchAndInstantiate(program, files, imports, progress) {
    let response;
    try {
      response = await fetch(files.wasm);
    } catch (error) {
      throw new Error(program + '.wasm could not be fetched (the server or the network is gone): ' +
                      'check that scripts/web.sh still serves the site, then reload this page.');
    }
    if (!response.ok) {
      throw new Error(program + '.wasm is missing on the server (HTTP ' + response.status + '): ' + REBUILD);
    }
    const encoded = response.headers.get('Content-Encoding');
    const total = files.wasmBytes || (!encoded && Number(response.headers.get('Content-Length'))) || 0;
    let body = response.body;
    if (body && typeof TransformStream === 'function') {
      let received = 0;
      body = body.pipeThrough(new TransformStream({
        transform(chunk, controller) {
          received += chunk.byteLength;
          progress(received, total);
          controller.enqueue(chunk);
        },
      }));
    }
    const counted = new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
    try {
      if (typeof WebAssembly.instantiateStreaming === 'function') {
        return await WebAssembly.instantiateStreaming(counted, imports);
      }
      return await WebAssembly.instantiate(await counted.arrayBuffer(), imports);
    } catch (error) {
      if (error instanceof WebAssembly.LinkError) {
        throw new Error(program + '.wasm on the server does not belong with ' + program + '.js: ' + REBUILD);
      }
      if (error instanceof WebAssembly.CompileError || error instanceof TypeError) {
        throw new Error(program + '.wasm on the server is damaged (it is no WebAssembly): ' + REBUILD);
      }
      throw new Error(program + '.wasm stopped arriving before its end (the connection broke): reload this page.');
    }
  }

  // Starts loading program with module (the page's Module settings, which this adds to);
  // fail(sentence) is called at most once, when it cannot load.
  function load(program, module, fail) {
    const line = document.getElementById('loading');
    let failed = false;
    function failOnce(text) {
      if (failed) return;
      failed = true;
      line.hidden = true;
      fail(text);
    }
    if (location.protocol === 'file:') {
      failOnce('This page cannot run from a file on disk: serve it with scripts/web.sh and open ' +
               'http://127.0.0.1:8080/ instead.');
      return;
    }
    const files = siteFiles(program);
    line.textContent = 'Loading ' + program + '...';
    line.hidden = false;
    const progress = (received, total) => {
      line.textContent = 'Loading ' + program + ': ' + kib(received) + (total ? ' of ' + kib(total) : '');
    };
    module.instantiateWasm = (imports, receive) => {
      fetchAndInstantiate(program, files, imports, progress).then((result) => {
        line.textContent = 'Starting ' + program + '...';
        receive(result.instance, result.module);
        afterFirstPicture(keepSiteOffline);
      }, (error) => failOnce(error.message));
      return {};
    };
    const onAbort = module.onAbort;
    module.onAbort = (what) => {
      console.warn(program + ' aborted: ' + what);
      if (failed) return;
      failed = true;
      line.hidden = true;
      if (onAbort) onAbort(what);
    };
    window.Module = module;
    const script = document.createElement('script');
    script.src = files.js;
    script.onerror = () => failOnce(program + '.js could not be loaded from the server: ' + REBUILD);
    document.body.append(script);
  }

  return { load: load, keepSiteOffline: keepSiteOffline };
})();
