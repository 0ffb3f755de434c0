// Added to a copy of the index page by its browser test, never to a page
// qzconv writes: sorts and filters as a person would, clicking the column
// buttons and the status boxes, and lists the rows shown after each step.
window.addEventListener('load', function () {
  var out = [];
  function rows(step) {
    var line = [step, document.getElementById('shown').textContent];
    document.querySelectorAll('#documents tbody tr').forEach(function (r) {
      if (!r.hidden) line.push(r.cells[0].textContent.replace(/^.*\//, '') + '=' + r.dataset.status);
    });
    out.push(line.join('\t'));
  }
  function click(label) {
    document.querySelectorAll('#documents th button').forEach(function (b) {
      if (b.textContent === label) b.click();
    });
  }
  function box(status) { document.querySelector('.chart input[value="' + status + '"]').click(); }
  click('document'); rows('document up');
  click('document'); rows('document down');
  click('complaints'); rows('complaints up');
  click('status'); rows('status up');
  box('converted'); rows('without converted');
  box('not-a-document'); rows('without not-a-document');
  box('converted'); rows('converted again');
  var pre = document.createElement('pre');
  pre.id = 'measured';
  pre.textContent = out.join('\n');
  document.body.appendChild(pre);
});
