// The error a malformed table text raises inside the master-data layer. It
// never leaves the layer: TryParse and the table loaders catch it and turn it
// into a DTOResult.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Velmo::DTO {

class ParseFailedException : public std::runtime_error {
 public:
  ParseFailedException() : std::runtime_error("") {}
  explicit ParseFailedException(const std::string& message) : std::runtime_error(message) {}
  ParseFailedException(const std::string& message, std::exception_ptr inner)
      : std::runtime_error(message), _innerException(std::move(inner)) {}

  const std::exception_ptr& InnerException() const { return _innerException; }

 private:
  std::exception_ptr _innerException;
};

}  // namespace Velmo::DTO
