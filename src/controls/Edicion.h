#pragma once
// A plain one-line edit (the data editor, the t edit, the size edits...).
// Everything is in ControlTexto; SetText from code raises OnChange, as a
// change of the edit's text always does.
//
//   Edicion Editor{u"Editor"};
//   Editor.OnChange = [this] { EditorChange(); };
//   Editor.SetText(u"2*");          // raises OnChange, caret at the end
//   Editor.Pegar(u"sen(");          // "2*sen(", raises OnChange again

#include "controls/ControlTexto.h"

namespace tessaru {

class Edicion : public ControlTexto {
 public:
  using ControlTexto::ControlTexto;
};

}  // namespace tessaru
