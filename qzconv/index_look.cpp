/*
 * Supplies the index page's style sheet and script as text for index.cpp to paste in. Both depend
 * on the markup made there: the ids documents and shown, the chart class, data-status on rows, and
 * data-value and data-type on cells and headings, so a change on one side needs the other. The
 * texts go into the page unescaped, so neither may contain the closing tag of its element.
 */
#include "qzconv/index_look.h"

namespace qzconv {

std::string_view indexStyle()
{
    // Colours hang on the status names as classes, and a status without a rule of its own gets the
    // default bar colour. The nth-child(3) rules count on status being the third column.
    return R"(body { font-family: sans-serif; margin: 1em auto; padding: 0 1em; max-width: 80em; color: #111; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #bbb; padding: 2px 6px; text-align: left; vertical-align: top; overflow-wrap: anywhere; }
th button { font: inherit; font-weight: bold; border: 0; background: none; padding: 0; cursor: pointer; }
th button::after { content: " \21C5"; color: #999; }
th[aria-sort=ascending] button::after { content: " \25B2"; }
th[aria-sort=descending] button::after { content: " \25BC"; }
td.n { text-align: right; font-variant-numeric: tabular-nums; }
.chart { display: flex; flex-wrap: wrap; gap: .3em 1.2em; margin: 1em 0; padding: 0; list-style: none; }
.chart li { display: flex; align-items: center; gap: .4em; }
.bar { display: inline-block; height: .9em; min-width: 2px; background: #4a7; }
.bar.converted-with-complaints, .bar.updated, .bar.exists { background: #cb4; }
.bar.suspect, .bar.failed, .bar.refused { background: #c44; }
.bar.encrypted, .bar.unsupported, .bar.not-a-document, .bar.skipped, .bar.duplicate { background: #999; }
tr[data-status=failed] td:nth-child(3), tr[data-status=refused] td:nth-child(3), tr[data-status=suspect] td:nth-child(3) { color: #a00; }
tr[data-status=converted-with-complaints] td:nth-child(3) { color: #850; }
@media print { .chart input, th button::after { display: none; } }
)";
}

std::string_view indexScript()
{
    // It runs as soon as it is parsed, so it must stand after the table. A click sorts ascending
    // unless that heading is already ascending; the old direction is read before the headings are
    // cleared. appendChild moves a row rather than copying it, so hidden rows stay hidden through
    // a sort.
    return R"((function () {
  var table = document.getElementById('documents');
  var body = table.tBodies[0];
  var boxes = document.querySelectorAll('.chart input');
  function filter() {
    var hidden = {};
    boxes.forEach(function (b) { hidden[b.value] = !b.checked; });
    var shown = 0;
    Array.prototype.forEach.call(body.rows, function (r) {
      r.hidden = hidden[r.dataset.status] === true;
      if (!r.hidden) ++shown;
    });
    document.getElementById('shown').textContent = shown;
  }
  boxes.forEach(function (b) { b.addEventListener('change', filter); });
  function key(row, column, numeric) {
    var cell = row.cells[column];
    var v = cell.hasAttribute('data-value') ? cell.getAttribute('data-value') : cell.textContent;
    return numeric ? (v === '' ? -1 : Number(v)) : v.toLowerCase();
  }
  table.querySelectorAll('thead th').forEach(function (th) {
    var button = th.querySelector('button');
    if (!button) return;
    button.addEventListener('click', function () {
      var up = th.getAttribute('aria-sort') !== 'ascending';
      table.querySelectorAll('thead th').forEach(function (o) { o.removeAttribute('aria-sort'); });
      th.setAttribute('aria-sort', up ? 'ascending' : 'descending');
      var numeric = th.dataset.type === 'number', column = th.cellIndex;
      var rows = Array.prototype.slice.call(body.rows);
      rows.sort(function (a, b) {
        var x = key(a, column, numeric), y = key(b, column, numeric);
        return (x < y ? -1 : x > y ? 1 : 0) * (up ? 1 : -1);
      });
      rows.forEach(function (r) { body.appendChild(r); });
    });
  });
})();
)";
}

}  // namespace qzconv
