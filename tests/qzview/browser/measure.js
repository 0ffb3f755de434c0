// Added to a copy of a page by the browser test, never to a page qzview
// writes: lists where the browser laid out each word and note link.
(function () {
  var out = [];
  var grids = document.querySelectorAll('.grid');
  function cellWidth(grid) {
    var probe = document.createElement('span');
    probe.textContent = '0000000000';
    probe.style.position = 'absolute';
    probe.style.visibility = 'hidden';
    grid.appendChild(probe);
    var w = probe.getBoundingClientRect().width / 10;
    probe.remove();
    return w;
  }
  function gridOf(node) {
    for (var g = 0; g < grids.length; ++g)
      if (grids[g].contains(node)) return g;
    return -1;
  }
  grids.forEach(function (grid, g) {
    var w = cellWidth(grid);
    grid.querySelectorAll('.l').forEach(function (line, i) {
      var left = line.getBoundingClientRect().left;
      var walker = document.createTreeWalker(line, NodeFilter.SHOW_TEXT);
      var nodes = [], text = '';
      while (walker.nextNode()) {
        nodes.push([walker.currentNode, text.length]);
        text += walker.currentNode.data;
      }
      var re = /\S+/g, m;
      while ((m = re.exec(text)) !== null) {
        var k = nodes.length - 1;
        while (nodes[k][1] > m.index) --k;
        var range = document.createRange();
        range.setStart(nodes[k][0], m.index - nodes[k][1]);
        range.setEnd(nodes[k][0], m.index - nodes[k][1] + 1);
        var r = range.getBoundingClientRect();
        out.push(['word', g, i + 1, Math.round((r.left - left) / w), Math.round(r.top), m[0]].join('\t'));
      }
      line.querySelectorAll('a[href]').forEach(function (a) {
        var target = document.getElementById(a.getAttribute('href').slice(1));
        out.push(['link', g, i + 1, a.getAttribute('href'), target ? gridOf(target) : 'none',
                  target ? target.textContent.replace(/\s+/g, ' ') : ''].join('\t'));
      });
    });
  });
  var pre = document.createElement('pre');
  pre.id = 'measured';
  pre.textContent = out.join('\n');
  document.body.appendChild(pre);
})();
