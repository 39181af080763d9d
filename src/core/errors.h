// Where numbered internal consistency reports go.
#pragma once

namespace ratoba {

class ErrorReporter {
 public:
  virtual ~ErrorReporter() = default;
  // Returns once the report has been acknowledged; the caller goes on as its rule says.
  virtual void ReportInternalError(int number) = 0;
};

}  // namespace ratoba
