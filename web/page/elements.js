// The page's elements by id, and whether one is shown: a control hidden by the program carries
// the class "hidden" on itself or on a panel around it.

export function element(id) {
  return document.getElementById(id);
}

export function isShown(node) {
  for (; node && node !== document.body; node = node.parentElement) {
    if (node.classList.contains('hidden')) return false;
  }
  return true;
}
