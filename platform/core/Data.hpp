#pragma once

#include <any>
#include <cstddef>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace vesk::platform {

// The optional value that travels with a dispatch: an int, a double, a std::string or a std::shared_ptr of a
// record, mostly. Like std::any, but its buffer holds a std::string or a shared_ptr in place, so making the data
// of a dispatch allocates nothing for the values the app sends (std::any boxes anything wider than a pointer).
class Data {
public:
    // Values up to this size that move without throwing are held in place; larger ones are boxed.
    static constexpr std::size_t BUFFER = 32;

    Data() noexcept {}  // NOLINT(modernize-use-equals-default): the buffer stays unset until a value comes

    template <class T, class D = std::decay_t<T>, class = std::enable_if_t<!std::is_same_v<D, Data>>>
    Data(T&& value) {  // NOLINT(google-explicit-constructor): data is passed as the value itself, as with std::any
        static_assert(!std::is_same_v<D, std::any>, "a std::any would be held as one value; unpack it first");
        static_assert(std::is_copy_constructible_v<D>, "data is copied with the dispatch that keeps it");
        Ops<D>::make(*this, std::forward<T>(value));
    }

    Data(const Data& other) {
        if (other.ops_ != nullptr) other.ops_->copy(other, *this);
    }
    Data(Data&& other) noexcept {
        if (other.ops_ != nullptr) other.ops_->move(other, *this);
    }
    Data& operator=(const Data& other) {
        if (this != &other) *this = Data(other);
        return *this;
    }
    Data& operator=(Data&& other) noexcept {
        if (this != &other) {
            reset();
            if (other.ops_ != nullptr) other.ops_->move(other, *this);
        }
        return *this;
    }
    template <class T, class D = std::decay_t<T>, class = std::enable_if_t<!std::is_same_v<D, Data>>>
    Data& operator=(T&& value) {
        return *this = Data(std::forward<T>(value));
    }
    ~Data() { reset(); }

    // A text that outlives every copy of the data (a constant of the program), held by its address, so that
    // copying the data copies no text. It reads as a std::string; asking for a writable one first gives the data
    // a copy of its own.
    static Data constantText(const std::string& text) noexcept {
        Data data;
        ::new (static_cast<void*>(data.buffer_)) const std::string*(&text);
        data.ops_ = &ConstantText::TABLE;
        return data;
    }

    bool has_value() const noexcept { return ops_ != nullptr; }
    // The held value's type; typeid(void) when empty.
    const std::type_info& type() const noexcept { return ops_ != nullptr ? ops_->type() : typeid(void); }
    void reset() noexcept {
        if (ops_ != nullptr) {
            ops_->destroy(*this);
            ops_ = nullptr;
        }
    }

    // The held value as T, or nullptr when empty or of another type (no conversions, as std::any_cast).
    template <class T>
    const T* get() const noexcept {
        // The value's own table: found in place, without a call.
        if (ops_ == &Ops<T>::TABLE) return Ops<T>::at(const_cast<Data&>(*this));
        if (!holds<T>()) return nullptr;
        return static_cast<const T*>(ops_->address(const_cast<Data&>(*this)));
    }
    template <class T>
    T* get() noexcept {
        if (ops_ == &Ops<T>::TABLE) return Ops<T>::at(*this);
        if (!holds<T>()) return nullptr;
        if (ops_ == &ConstantText::TABLE) *this = Data(std::string(*ConstantText::at(*this)));
        return static_cast<T*>(ops_->address(*this));
    }

private:
    struct OpsTable {
        void (*copy)(const Data& from, Data& to);
        void (*move)(Data& from, Data& to) noexcept;
        void (*destroy)(Data& self) noexcept;
        void* (*address)(Data& self) noexcept;
        const std::type_info& (*type)() noexcept;
    };

    template <class T>
    static constexpr bool IN_PLACE = sizeof(T) <= BUFFER && alignof(T) <= alignof(std::max_align_t) &&
                                     std::is_nothrow_move_constructible_v<T>;

    template <class T>
    struct Ops {
        static T* at(Data& self) noexcept {
            if constexpr (IN_PLACE<T>) {
                return std::launder(reinterpret_cast<T*>(self.buffer_));
            } else {
                return *std::launder(reinterpret_cast<T**>(self.buffer_));
            }
        }
        template <class V>
        static void make(Data& self, V&& value) {
            if constexpr (IN_PLACE<T>) {
                ::new (static_cast<void*>(self.buffer_)) T(std::forward<V>(value));
            } else {
                ::new (static_cast<void*>(self.buffer_)) T*(new T(std::forward<V>(value)));
            }
            self.ops_ = &TABLE;
        }
        static void copy(const Data& from, Data& to) { make(to, *at(const_cast<Data&>(from))); }
        static void move(Data& from, Data& to) noexcept {
            if constexpr (IN_PLACE<T>) {
                ::new (static_cast<void*>(to.buffer_)) T(std::move(*at(from)));
                at(from)->~T();
            } else {
                ::new (static_cast<void*>(to.buffer_)) T*(at(from));
            }
            to.ops_ = &TABLE;
            from.ops_ = nullptr;
        }
        static void destroy(Data& self) noexcept {
            if constexpr (IN_PLACE<T>) {
                at(self)->~T();
            } else {
                delete at(self);
            }
        }
        static void* address(Data& self) noexcept { return at(self); }
        static const std::type_info& type() noexcept { return typeid(T); }
        static constexpr OpsTable TABLE{&copy, &move, &destroy, &address, &type};
    };

    // A constant text held by its address.
    struct ConstantText {
        static const std::string* at(const Data& self) noexcept {
            return *std::launder(reinterpret_cast<const std::string* const*>(self.buffer_));
        }
        static void copy(const Data& from, Data& to) { move(const_cast<Data&>(from), to); }
        static void move(Data& from, Data& to) noexcept {
            ::new (static_cast<void*>(to.buffer_)) const std::string*(at(from));
            to.ops_ = &TABLE;
        }
        static void destroy(Data&) noexcept {}
        static void* address(Data& self) noexcept { return const_cast<std::string*>(at(self)); }
        static const std::type_info& type() noexcept { return typeid(std::string); }
        static constexpr OpsTable TABLE{&copy, &move, &destroy, &address, &type};
    };

    template <class T>
    bool holds() const noexcept {
        static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "ask for the plain value type");
        // One table per type in one program; the type's name settles it across shared libraries.
        return ops_ != nullptr && (ops_ == &Ops<T>::TABLE ||
                                   (std::is_same_v<T, std::string> && ops_ == &ConstantText::TABLE) ||
                                   ops_->type() == typeid(T));
    }

    alignas(std::max_align_t) unsigned char buffer_[BUFFER];
    const OpsTable* ops_ = nullptr;
};

// The value of `data` as T, or nullptr: the pointer form of std::any_cast. Found by argument-dependent lookup, and
// only for a Data itself: nothing converts to one on the way in.
template <class T, class D>
    requires std::is_same_v<std::remove_const_t<D>, Data>
auto* dataCast(D* data) noexcept {
    using Out = std::conditional_t<std::is_const_v<D>, const T, T>;
    return data != nullptr ? data->template get<T>() : static_cast<Out*>(nullptr);
}

// The value of `data` as T; throws std::bad_any_cast when it holds no T, as std::any_cast does.
template <class T, class D>
    requires std::is_same_v<std::remove_cvref_t<D>, Data>
T dataCast(D&& data) {
    using V = std::remove_cv_t<std::remove_reference_t<T>>;
    const V* value = std::as_const(data).template get<V>();
    if (value == nullptr) throw std::bad_any_cast();
    return static_cast<T>(*value);
}

}  // namespace vesk::platform
