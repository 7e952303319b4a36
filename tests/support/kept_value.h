// Puts a process-wide value back, when the fixture that holds this ends, as it was when the fixture began: whatever a
// test sets there, the next test finds it as the process had it.
#pragma once

#include <atomic>
#include <type_traits>

template <class Value>
class KeptValue {
public:
    explicit KeptValue(Value& value) : mValue(value), mWas(value) {}
    // A value that the fixture's tests count on; it is put back all the same.
    KeptValue(Value& value, const auto& start) : KeptValue(value) { mValue = start; }
    ~KeptValue() { mValue = mWas; }
    KeptValue(const KeptValue&) = delete;
    KeptValue& operator=(const KeptValue&) = delete;

private:
    template <class T>
    struct Plain {
        using Type = T;
    };
    template <class T>
    struct Plain<std::atomic<T>> {
        using Type = T;
    };

    Value& mValue;
    const typename Plain<std::remove_cv_t<Value>>::Type mWas;
};
