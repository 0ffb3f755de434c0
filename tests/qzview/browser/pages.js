// Added to the harness page of the browser test, never to a page qzview
// writes: once every framed page has loaded, lists for each whether it
// scrolls sideways, where each page's header stands against its first text,
// whether each superscript stands on the line of the text before it, and
// whether each note link reaches a note that leads back.
window.addEventListener('load', function () {
  var out = [];
  function text(node) { return node.textContent.replace(/\s+/g, ' ').trim(); }
  function previousText(node) {
    for (var n = node; n; n = n.parentNode) {
      for (var p = n.previousSibling; p; p = p.previousSibling) {
        var walker = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
        var last = null;
        if (p.nodeType === Node.TEXT_NODE) last = p;
        while (walker.nextNode()) last = walker.currentNode;
        if (last && last.data.trim().length > 0) return last;
      }
      if (n.tagName === 'P' || n.tagName === 'DIV') return null;
    }
    return null;
  }
  document.querySelectorAll('iframe').forEach(function (frame) {
    var name = frame.getAttribute('data-name');
    var doc = frame.contentDocument;
    if (!doc) { out.push(['missing', name].join('\t')); return; }
    var root = doc.documentElement;
    out.push(['page', name, root.scrollWidth, root.clientWidth].join('\t'));
    doc.querySelectorAll('article.page').forEach(function (page, i) {
      var header = page.querySelector(':scope > header');
      var first = page.querySelector(':scope > p:not(.pageno), :scope > .cols');
      if (header && first)
        out.push(['order', name, i + 1, Math.round(header.getBoundingClientRect().bottom),
                  Math.round(first.getBoundingClientRect().top), text(first).slice(0, 40)].join('\t'));
    });
    doc.querySelectorAll('p sup').forEach(function (sup) {
      var before = previousText(sup);
      if (!before) return;
      var range = doc.createRange();
      range.setStart(before, before.data.replace(/\s+$/, '').length - 1);
      range.setEnd(before, before.data.replace(/\s+$/, '').length);
      var b = range.getBoundingClientRect(), s = sup.getBoundingClientRect();
      var inline = s.bottom > b.top && s.top < b.bottom;
      out.push(['sup', name, inline ? 'inline' : 'apart', text(sup)].join('\t'));
    });
    doc.querySelectorAll('a.ref[href^="#note-"]').forEach(function (a) {
      var target = doc.getElementById(a.getAttribute('href').slice(1));
      var back = target && a.id ? target.querySelector('a[href="#' + a.id + '"]') : null;
      var returns = back ? doc.getElementById(back.getAttribute('href').slice(1)) === a : false;
      out.push(['link', name, a.getAttribute('href'), target ? 'found' : 'none',
                a.id ? (returns ? 'back' : 'no-back') : 'no-id'].join('\t'));
    });
  });
  var pre = document.createElement('pre');
  pre.id = 'measured';
  pre.textContent = out.join('\n');
  document.body.appendChild(pre);
});
